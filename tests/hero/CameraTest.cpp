#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Simulation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "hero/CamFollowScript.h"
#include "hero/CameraClearance.h"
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

// A hero (a character controller) with an anchor behind and above him that frames him low in the
// picture, and a level camera on the anchor: 6 back and 9 up from his feet, as the levels have it.
struct HeroView : testkit::Game {
    Ref<GameObject> hero, anchor, camera, wall;
    explicit HeroView(bool withWall = false) : Game(testkit::GameDesc{.shippedScenes = false}) {
        Screen::SetSize(1280, 720);
        Add(0, "View", [this, withWall](Scene& s) {
            hero = &s.CreateObject("hero");
            hero->AddComponent<CharacterController>().center = {0, 1, 0};
            anchor = &s.CreateObject("anchor", &hero->transform());
            anchor->transform().SetLocalPosition({0, 9 - 1.44f, 1.63f - 6});
            if (withWall) {  // 3 high, its face 1 behind the hero
                wall = &s.CreateObject("wall");
                wall->transform().SetPosition({0, 1.5f, -1.5f});
                wall->AddComponent<BoxCollider>().size = {10, 3, 1};
            }
            camera = &s.CreateObject("camera");
            camera->transform().SetPosition({0, 9, -6});
            camera->AddComponent<Camera>();
            auto& f = camera->AddComponent<SmoothFollow>();
            f.target = &anchor->transform();
            f.pivot = &hero->transform();
            f.distance = 1.63f;
            f.height = 1.44f;
            f.rotationDamping = 3;
            f.heightDamping = 2;
            f.maxTurnSpeed = 150;
            camera->AddComponent<CameraClearance>().target = &hero->transform();
        });
        Load(0);
    }
    glm::vec3 At() { return camera->transform().position(); }
    // Degrees round the hero, seen from above.
    float Bearing() {
        const glm::vec3 d = At() - hero->transform().position();
        return glm::degrees(std::atan2(d.x, d.z));
    }
    glm::vec2 HeadOnScreen() {
        return glm::vec2(camera->GetComponent<Camera>()->WorldToScreenPoint(hero->transform().position() + glm::vec3(0, 1.6f, 0)));
    }
};

float Degrees(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

TEST(SmoothFollowTest, AHeroTurnedAtOnceSwingsTheViewRoundHimNoFasterThanTheCap) {
    HeroView view;
    view.RunFor(1);
    EXPECT_NEAR(glm::distance(view.At(), glm::vec3(0, 9, -6)), 0.0f, 1e-3f);
    const glm::vec2 head = view.HeadOnScreen();
    view.hero->transform().SetEulerAngles({0, 100, 0});  // a blow that faces him round
    float bearing = view.Bearing();
    for (int frame = 0; frame < 120; ++frame) {
        view.Step();
        SCOPED_TRACE(frame);
        EXPECT_LE(std::abs(Degrees(bearing, view.Bearing())), 150.0f / 60 + 0.01f);
        bearing = view.Bearing();
        EXPECT_NEAR(glm::length(glm::vec2(view.At().x, view.At().z)), 6.0f, 1e-3f);  // round him, never across
        EXPECT_NEAR(glm::distance(view.HeadOnScreen(), head), 0.0f, 1.0f);  // he keeps his place in the picture
    }
    EXPECT_NEAR(Degrees(view.Bearing(), -80.0f), 0.0f, 1.0f);  // behind him again
}

TEST(SmoothFollowTest, NearAHalfTurnTheCameraKeepsGoingTheWayItWasTurning) {
    HeroView view;
    view.RunFor(1);
    view.hero->transform().SetEulerAngles({0, 170, 0});
    view.Step(5);
    const float before = view.Bearing();
    EXPECT_GT(Degrees(-180.0f, before), 0.0f);  // turning right
    view.hero->transform().SetEulerAngles({0, 190, 0});  // now the shorter way is to the left
    view.Step(5);
    EXPECT_GT(Degrees(before, view.Bearing()), 0.0f);
}

// A wall 1 behind the hero and lower than the camera is seen through (the wall fade's part): the
// camera keeps its place. Put where the camera stands, the wall moves it along its arm to the nearest
// clear place, turned as before with his head where it was in the picture; with a block filling
// everything behind him from just at his back the camera rises a little, no steeper than its pitch limit; once the wall is gone it
// lets out again, not at once.
TEST(CameraClearanceTest, AWallBehindTheHeroIsSeenThroughAndOnlyACameraInsideOneMovesAlongItsArm) {
    const auto [head, forward] = [] {  // one game at a time
        HeroView open;
        open.RunFor(1);
        return std::pair(open.HeadOnScreen(), open.camera->transform().forward());
    }();
    const glm::vec3 chosen(0, 9, -6);
    HeroView view(true);
    view.RunFor(1);
    EXPECT_NEAR(glm::distance(view.At(), chosen), 0.0f, 1e-3f);

    view.wall->transform().SetPosition({0, 9, -6});  // the camera's place inside it
    view.Step();
    const glm::vec3 eye = view.hero->transform().position() + glm::vec3(0, 1.6f, 0);
    const glm::vec3 at = view.At();
    const glm::vec3 arm = glm::normalize(chosen - eye);
    EXPECT_NEAR(glm::length(glm::cross(at - eye, arm)), 0.0f, 1e-3f);  // on the arm
    EXPECT_TRUE(Physics::OverlapSphere(at, 0.15f).empty());
    EXPECT_LT(glm::distance(at, chosen), 1.5f);  // just out of the wall, not pulled in to the hero
    EXPECT_GT(glm::dot(view.camera->transform().forward(), forward), 0.9999f);
    EXPECT_NEAR(glm::distance(view.HeadOnScreen(), head), 0.0f, 2.0f);

    view.wall->transform().SetPosition({0, 1.5f, -7.5f});  // a block filling all behind him, from just at his back
    view.wall->transform().SetLocalScale({1, 8, 14});
    view.Step();
    const glm::vec3 close = view.At();
    const float pitch = glm::degrees(std::asin(-view.camera->transform().forward().y));
    EXPECT_GT(close.y, eye.y + 0.3f);  // risen over his head
    EXPECT_LE(pitch, 55.0f + 0.01f);
    const glm::vec2 seen = view.HeadOnScreen();
    EXPECT_TRUE(seen.y > 0 && seen.y < 720 && std::abs(seen.x - 640) < 1);

    view.wall->SetActive(false);
    view.Step();
    EXPECT_LT(glm::distance(view.At(), chosen), glm::distance(close, chosen) - 0.05f);
    EXPECT_GT(glm::distance(view.At(), chosen), 1.0f);  // eases out, not at once
    view.RunFor(3);
    EXPECT_NEAR(glm::distance(view.At(), chosen), 0.0f, 0.05f);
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
