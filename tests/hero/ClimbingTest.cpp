#include <gtest/gtest.h>

#include "enemies/CharterScript1.h"
#include "hero/JoystickEvent.h"
#include "hero/WallRay.h"
#include "support/RosterLevel.h"
#include "hero/bottomRaycast.h"
#include "hero/leftRaycast.h"

using namespace roster_testing;

namespace {

struct ClimbingTest : ::testing::Test, RosterFixture {
    GameObject& Box(const char* name, const char* tag, glm::vec3 at) {
        GameObject& o = sim.scene().CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().size = {4, 0.2f, 4};
        return o;
    }
    animationsControl& AddClimbing() {
        GameObject& h = hero().gameObject();
        auto& a = h.AddComponent<animationsControl>();
        a.MainCamera = mainCamera();
        mainCamera()->AddComponent<JoystickEvent>();
        for (auto f : {&animationsControl::joystickorg, &animationsControl::buttons})
            a.*f = &sim.scene().CreateObject("control");
        a.fall = Sound("fall");
        a.deathsound = Sound("death");
        return a;
    }
};

TEST_F(ClimbingTest, OnTheRoofLevelAFallToTheFloorKillsOnce) {
    Load(15);
    QuietEnemies();
    animationsControl& a = AddClimbing();
    sim.Step();
    EXPECT_TRUE(animationsControl::roof);
    sim.scene().Find("Floor")->SetTag("floor");
    const std::size_t falls = plays("fall");
    for (int i = 0; i < 3; ++i) hero().GetComponent<CharacterController>()->Move({0, -0.3f, 0});
    EXPECT_TRUE(animationsControl::B_death);
    EXPECT_TRUE(a.buttons->activeSelf());  // every later contact that is not water shows them again
    EXPECT_EQ(plays("fall"), falls + 2);  // the contact and the death sequence, once each
    EXPECT_FALSE(mainCamera()->GetComponent<JoystickEvent>()->enabled());
    RunFor(5.1);
    EXPECT_FALSE(shown(dialogs().failed));
    RunFor(0.2);
    EXPECT_TRUE(shown(dialogs().failed));
}

TEST_F(ClimbingTest, TheClimbingPointWaitsForExactlyThreeKillsAndWins124SecondsLater) {
    Load(17);
    QuietEnemies();
    GameObject& dp = sim.scene().CreateObject("DP");
    dp.transform().SetPosition({0, 1, 0.8f});
    dp.AddComponent<BoxCollider>().size = {1, 1, 0.2f};
    GameObject& runner = sim.scene().CreateObject("Runner");
    runner.transform().SetPosition({0, 1, 0});
    auto& ray = runner.AddComponent<WallRay>();
    ray.joystick = &sim.scene().CreateObject("joy");
    ray.btns = &sim.scene().CreateObject("btns");
    ray.vornel = &hero().gameObject();
    for (auto f : {&WallRay::vorneldummy1, &WallRay::vorneldummy2}) {
        GameObject& d = sim.scene().CreateObject("double");
        d.AddComponent<Animation>().controller = Controller("rosterHero");
        d.AddComponent<CharterScript1>().pathsGiven = &sim.scene().CreateObject("noPath");
        d.SetActive(false);
        ray.*f = &d;
    }
    sim.Step();
    for (int kills : {2, 4}) {
        heroattack::EnemyCount = kills;
        sim.Step();
        EXPECT_TRUE(dp.activeSelf()) << kills << " kills";
    }
    heroattack::EnemyCount = 3;
    sim.Step();
    EXPECT_FALSE(dp.activeSelf());
    EXPECT_TRUE(ray.vorneldummy1->activeSelf());
    RunFor(12.3);
    EXPECT_FALSE(shown(dialogs().success));
    RunFor(0.2);
    EXPECT_TRUE(shown(dialogs().success));
}

TEST_F(ClimbingTest, HelicopterPadCountsOnceAndACrashWithoutEffectDestroysTheHelicopter) {
    Load(20);
    QuietEnemies();
    GameObject& heli = sim.scene().CreateObject("Heli");
    heli.transform().SetPosition({0, 10, 0});
    auto& below = sim.scene().CreateObject("below", &heli.transform()).AddComponent<bottomRaycast>();
    below.heli = &heli;
    for (auto f : {&bottomRaycast::sniper, &bottomRaycast::sniperUI, &bottomRaycast::joy1, &bottomRaycast::joy2,
                   &bottomRaycast::btn_heli, &bottomRaycast::directioncube})
        below.*f = &sim.scene().CreateObject("part");
    below.sniper->SetActive(false);
    below.directioncube->transform().SetEulerAngles({0, 90, 0});
    GameObject& pad = Box("Pad", "heliPad", {0, 9, 0});
    sim.Step();
    EXPECT_EQ(pad.tag(), "done");
    EXPECT_TRUE(below.sniper->activeSelf());
    EXPECT_NEAR(heli.transform().eulerAngles().y, 90.0f, 1e-3f);
    below.sniper->SetActive(false);
    sim.Step();
    EXPECT_FALSE(below.sniper->activeSelf());

    auto& left = sim.scene().CreateObject("left", &heli.transform()).AddComponent<leftRaycast>();
    left.heli = &heli;
    heli.transform().SetEulerAngles({0, 0, 0});
    Ref<GameObject> wreck = &heli;
    GameObject& cliff = Box("Cliff", "crash", {-8, 10, 0});
    (void)cliff;
    sim.Step(2);
    EXPECT_FALSE(wreck);
}

}  // namespace
