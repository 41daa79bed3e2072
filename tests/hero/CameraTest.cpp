#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "hero/CamFollowScript.h"
#include "hero/LookAtTarget2.h"
#include "hero/SmoothFollow.h"
#include "hero/cuberotatecamera.h"
#include "hero/flww.h"
#include "hero/followPlayer.h"
#include "hero/followPlayer1.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

// Three marks and a camera in an otherwise empty scene, on the kit's game.
struct CameraScene : testkit::Game {
    Ref<GameObject> camera, hero, second, third;

    explicit CameraScene(double frameTime = 1.0 / 60.0)
        : Game(testkit::GameDesc{.shippedScenes = false, .frameTime = frameTime}) {
        Add(0, "Cameras", [this](Scene& s) {
            hero = &s.CreateObject("hero");
            hero->transform().SetEulerAngles({0, 90, 0});
            second = &s.CreateObject("second");
            second->transform().SetPosition({50, 0, 0});
            third = &s.CreateObject("third");
            third->transform().SetPosition({0, 0, 50});
            camera = &s.CreateObject("camera");
            camera->transform().SetPosition({0, 5, -10});
        });
        Load(0);
    }
    SmoothFollow& follow(float rotationDamping, float heightDamping) {
        auto& f = camera->AddComponent<SmoothFollow>();
        f.target = &hero->transform();
        f.target2 = &second->transform();
        f.target3 = &third->transform();
        f.rotationDamping = rotationDamping;
        f.heightDamping = heightDamping;
        return f;
    }
};

TEST(SmoothFollowTest, DampingZeroNeverTurnsAndLargeDampingSnaps) {
    struct Case {
        float damping;
        float expectedHeading;
    };
    for (const Case& c : {Case{0, 0}, Case{1000, 90}}) {
        SCOPED_TRACE(c.damping);
        CameraScene scene;
        scene.follow(c.damping, 1000);
        scene.sim.Step(3);
        Transform& cam = scene.camera->transform();
        // Behind the hero along the eased heading, at the hero's height plus 5, looking at it.
        const glm::vec3 behind = -(EulerToQuat({0, c.expectedHeading, 0}) * glm::vec3(0, 0, 1)) * 10.0f;
        EXPECT_NEAR(cam.position().x, behind.x, 1e-3);
        EXPECT_NEAR(cam.position().z, behind.z, 1e-3);
        EXPECT_NEAR(cam.position().y, 5.0f, 1e-3);
        EXPECT_GT(glm::dot(cam.forward(), glm::normalize(-cam.position())), 0.999f);
    }
}

TEST(SmoothFollowTest, SwitchesTakeTheirViewOnceAndTheLaterSwitchWins) {
    CameraScene scene;
    SmoothFollow& f = scene.follow(1, 1);
    scene.sim.Step();
    SmoothFollow::changecam1 = false;
    SmoothFollow::changecam2 = false;
    scene.sim.Step();
    EXPECT_EQ(f.target.get(), &scene.third->transform());
    EXPECT_FLOAT_EQ(f.distance, 1.63f);
    EXPECT_FLOAT_EQ(f.height, 1.44f);
    EXPECT_TRUE(SmoothFollow::changecam1);
    EXPECT_TRUE(SmoothFollow::changecam2);
    SmoothFollow::changecam4 = false;  // no tank view set: the camera stops
    const glm::vec3 before = scene.camera->transform().position();
    scene.sim.Step(3);
    EXPECT_FALSE(f.target);
    EXPECT_EQ(scene.camera->transform().position(), before);
}

TEST(FollowerTest, SpeedClassStepsAFixedDistancePerFrameAtAnyFrameRate) {
    for (double frameTime : {1.0 / 60.0, 1.0 / 20.0}) {
        SCOPED_TRACE(frameTime);
        CameraScene scene(frameTime);
        auto& look = scene.hero->AddComponent<LookAtTarget2>();
        look.SetEnabled(false);
        auto& f = scene.second->AddComponent<followPlayer>();
        f.player = &scene.hero->transform();
        f.tag = 3;
        scene.sim.Step(10);  // a component added to a running scene starts and moves in the next frame
        EXPECT_NEAR(scene.second->transform().position().x, 50.0f - 10 * 0.03f, 1e-4);
        EXPECT_NEAR(followPlayer::distance, 50.0f - 9 * 0.03f, 1e-4);
        EXPECT_FALSE(look.enabled());
    }
}

TEST(FollowerTest, CloseFollowerMakesThePlayerFaceIt) {
    CameraScene scene;
    auto& look = scene.hero->AddComponent<LookAtTarget2>();
    look.SetEnabled(false);
    scene.third->transform().SetPosition({0, 0, 1.2f});
    auto& f = scene.third->AddComponent<followPlayer>();
    f.player = &scene.hero->transform();
    f.tag = 9;  // outside the classes: keeps its own step
    f.stepSpeed = 0.0f;
    auto& other = scene.second->AddComponent<followPlayer1>();
    other.player = &scene.hero->transform();
    scene.sim.Step(2);
    EXPECT_TRUE(look.enabled());
    EXPECT_EQ(look.target.get(), &scene.third->transform());
    EXPECT_NEAR(followPlayer1::distance, 50.0f, 1e-4);
}

TEST(LookAtTarget2Test, TurnsTowardsItsTargetButNotWhenAlmostOnIt) {
    struct Case {
        glm::vec3 targetAt;
        bool turns;
    };
    for (const Case& c : {Case{{10, 0, 0}, true}, Case{{0.0005f, 0, 0}, false}}) {
        CameraScene scene;
        auto& look = scene.hero->AddComponent<LookAtTarget2>();
        scene.second->transform().SetPosition(c.targetAt);
        look.target = &scene.second->transform();
        const glm::quat before = scene.hero->transform().rotation();
        scene.hero->transform().SetEulerAngles({0, 0, 0});
        scene.sim.Step(120);
        const float heading = scene.hero->transform().eulerAngles().y;
        EXPECT_EQ(std::abs(heading - 90.0f) < 0.5f, c.turns) << heading;
        (void)before;
    }
}

// The fly-by camera travels the "camFollow" path once every 200 s, from its start again, and keeps
// turning towards its target.
TEST(CamFollowScriptTest, FliesItsPathIn200SecondsLoopingAndTurnsToItsTarget) {
    CameraScene scene;
    GameObject& path = scene.sim.scene().CreateObject("camFollow");
    for (float x : {0.0f, 100.0f}) {
        GameObject& point = scene.sim.scene().CreateObject("point", &path.transform());
        point.transform().SetPosition({x, 5, -10});
    }
    auto& fly = scene.camera->AddComponent<CamFollowScript>();
    fly.target = &scene.third->transform();
    scene.RunFor(100);
    EXPECT_NEAR(scene.camera->transform().position().x, 50.0f, 0.5f);
    const glm::vec3 toTarget = glm::normalize(scene.third->transform().position() - scene.camera->transform().position());
    EXPECT_GT(glm::dot(scene.camera->transform().forward(), toTarget), 0.999f);
    scene.RunFor(101);
    EXPECT_NEAR(scene.camera->transform().position().x, 0.5f, 0.5f);
}

TEST(SceneryCameraTest, FaceTheOriginAndSpinSlowly) {
    CameraScene scene;
    scene.second->AddComponent<flww>();
    scene.third->AddComponent<cuberotatecamera>();
    cuberotatecamera::tyreR = true;
    scene.sim.Step(10);
    EXPECT_FALSE(cuberotatecamera::tyreR);
    EXPECT_GT(glm::dot(scene.second->transform().forward(), glm::vec3(-1, 0, 0)), 0.999f);
    EXPECT_NEAR(scene.third->transform().eulerAngles().y, 8.0f, 1e-3);
}

}  // namespace
