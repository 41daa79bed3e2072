/*
 * Plays the hero's climbing, alarm, roof and helicopter behaviour frame by frame in loaded levels
 * and checks the flags, switched objects, positions, sounds and dialogs that result. Each test
 * loads a level by number, quiets its enemies, then adds the component under test and wires it to
 * plain placeholder objects. Load has to come first, because the helpers build in the current
 * scene and use its hero and camera. Outcomes are read partly from static flags such as
 * animationsControl::climb and heroattack::EnemyCount, which are shared by the whole program
 * rather than held per component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/CharterScript1.h"
#include "hero/JoystickEvent.h"
#include "hero/WallRay.h"
#include "support/RosterLevel.h"
#include "hero/bottomRaycast.h"
#include "hero/leftRaycast.h"

using namespace roster_testing;

namespace {

struct ClimbingTest : ::testing::Test, RosterFixture {
    // Makes a flat slab centred on the given point, 4 by 4 and 0.2 thick, so its top lies 0.1
    // above that point: the pad placed at height 9 ends at 9.1, 0.9 under a helicopter at 10.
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
        using A = animationsControl;
        // Walks a list of member pointers so that each field gets an object of its own; sharing
        // one would make switching a button also switch an enemy.
        for (auto f : {&A::joystickorg, &A::buttons, &A::joystickup, &A::joystickfake, &A::climb1Position, &A::warning,
                       &A::warningsound, &A::alarm, &A::Enemy1, &A::Enemy2, &A::Enemy3, &A::Enemy4, &A::Enemy5,
                       &A::Enemy6, &A::Enemy7, &A::Enemy8, &A::Enemy1fake, &A::Enemy2fake, &A::Enemy3fake})
            a.*f = &sim.scene().CreateObject("control");
        a.fall = Sound("fall");
        a.deathsound = Sound("death");
        return a;
    }
    // A trigger of that name over the hero, touched in the next frame.
    GameObject& Touch(const char* name) {
        GameObject& t = sim.scene().CreateObject(name);
        t.transform().SetPosition(hero().transform().position() + glm::vec3(0, 1, 0));
        auto& box = t.AddComponent<BoxCollider>();
        box.size = {1, 1, 1};
        box.isTrigger = true;
        Step(2);
        return t;
    }
};

TEST_F(ClimbingTest, TheWallTriggersJumpDownOrHangTheHeroOnTheWall) {
    struct Case {
        int scene;
        const char* trigger;
        bool climb, roof, buttons, joystickup;
        const char* clip;
        // An offset from where the hero stood for the jumps, but a world position for the climbs,
        // where he is put on climb1Position. Only x and z are compared.
        glm::vec3 moved;
    };
    const Case cases[] = {
        {4, "Wall1", false, true, true, false, "jumpStand", {1.5f, 1.5f, 0}},
        {15, "Wall2", false, false, true, false, "idle", {0, 0, 0}},
        {4, "climbup1", true, false, false, true, "idle", {2, 3, 4}},
        {15, "climbup1", true, false, false, true, "climbstop", {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.trigger);
        Load(c.scene);
        QuietEnemies();
        animationsControl& a = AddClimbing();
        a.climb1Position->transform().SetPosition({2, 3, 4});
        a.climb1Position->transform().SetEulerAngles({0, 90, 0});
        Step();
        // Read after the first frame and before the touch: level 15 starts with the flag set and
        // level 4 without it, so Wall1 has to set it and the triggers in level 15 have to clear
        // it.
        const bool roofAtStart = animationsControl::roof;
        EXPECT_EQ(roofAtStart, c.scene == 15);
        // Both controls start in the opposite of the expected state, so the checks pass only if
        // the trigger really switches them.
        a.buttons->SetActive(!c.buttons);
        a.joystickup->SetActive(!c.joystickup);
        const glm::vec3 before = hero().transform().position();
        GameObject& trigger = Touch(c.trigger);
        EXPECT_FALSE(trigger.activeSelf());
        EXPECT_EQ(animationsControl::climb, c.climb);
        EXPECT_EQ(animationsControl::roof, c.roof);
        EXPECT_EQ(a.buttons->activeSelf(), c.buttons);
        EXPECT_EQ(a.joystickup->activeSelf(), c.joystickup);
        EXPECT_TRUE(hero().GetComponent<Animation>()->IsPlaying(c.clip));
        const glm::vec3 moved = c.climb ? hero().transform().position() : hero().transform().position() - before;
        EXPECT_NEAR(moved.x, c.moved.x, 0.05f);
        EXPECT_NEAR(moved.z, c.moved.z, 0.05f);
        if (c.climb) {
            EXPECT_FALSE(a.joystickorg->activeSelf());
            EXPECT_NEAR(hero().transform().eulerAngles().y, 90.0f, 1e-3f);
        } else {
            // The jump down lends the hero a stand-in joystick for half a second.
            EXPECT_TRUE(a.joystickfake->activeSelf());
            RunFor(0.55);
            EXPECT_FALSE(a.joystickfake->activeSelf());
            EXPECT_TRUE(a.joystickorg->activeSelf());
        }
    }
}

TEST_F(ClimbingTest, WaterHidesTheFightButtonsAndDryGroundShowsThem) {
    Load(4);
    QuietEnemies();
    animationsControl& a = AddClimbing();
    Step();
    sim.scene().Find("Floor")->SetTag("Water");
    // Pushing the hero down into the floor makes the contact. The checks follow with no frame in
    // between, so the contact has to be handled within Move itself.
    hero().GetComponent<CharacterController>()->Move({0, -0.3f, 0});
    EXPECT_TRUE(animationsControl::animwater);
    EXPECT_FALSE(a.buttons->activeSelf());
    sim.scene().Find("Floor")->SetTag("Untagged");
    hero().GetComponent<CharacterController>()->Move({0, -0.3f, 0});
    EXPECT_FALSE(animationsControl::animwater);
    EXPECT_TRUE(a.buttons->activeSelf());
}

TEST_F(ClimbingTest, TheAlarmBringsInItsScenesEnemiesAndBlinksEverySevenTenths) {
    using A = animationsControl;
    struct Case {
        int scene;
        // Pointers to members rather than objects, because the table is built before a level is
        // loaded and is applied to a new component in each case.
        std::vector<Ref<GameObject> A::*> shown, hidden;
    };
    const std::vector<Ref<GameObject> A::*> fakes = {&A::Enemy1fake, &A::Enemy2fake, &A::Enemy3fake};
    const Case cases[] = {
        {4, {&A::Enemy2, &A::Enemy3, &A::Enemy4}, fakes},
        {5, {&A::Enemy2, &A::Enemy3, &A::Enemy4, &A::Enemy5}, fakes},
        {9, {&A::Enemy2, &A::Enemy3, &A::Enemy4, &A::Enemy5, &A::Enemy6, &A::Enemy7}, fakes},
        {15, {&A::Enemy1, &A::Enemy4, &A::Enemy5, &A::Enemy8}, {&A::alarm, &A::Enemy1fake, &A::Enemy2fake, &A::Enemy3fake}},
        {6, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        QuietEnemies();
        A& a = AddClimbing();
        // Switched off beforehand so that the alarm has to bring them in. The fakes and the alarm
        // object are left on, since the hidden lists expect the alarm to switch them off.
        for (auto f : {&A::Enemy1, &A::Enemy2, &A::Enemy3, &A::Enemy4, &A::Enemy5, &A::Enemy6, &A::Enemy7, &A::Enemy8,
                       &A::warning, &A::warningsound})
            (a.*f)->SetActive(false);
        Step();
        GameObject& trigger = Touch("alarm");
        EXPECT_FALSE(trigger.activeSelf());
        EXPECT_TRUE(A::alarmOn);
        EXPECT_TRUE(a.warningsound->activeSelf());
        for (auto f : c.shown) EXPECT_TRUE((a.*f)->activeSelf());
        for (auto f : c.hidden) EXPECT_FALSE((a.*f)->activeSelf());
        if (c.scene == 4) {
            EXPECT_FALSE(a.Enemy5->activeSelf());  // scene 4's alarm leaves the fifth away
        }
    }
    // The warning sign shows for 0.2 s of every 0.7 s.
    A& a = *hero().GetComponent<A>();
    std::vector<int> onsets, lengths;
    bool was = a.warning->activeSelf();
    for (int i = 0; i < Frames(3.0); ++i) {
        Step();
        const bool on = a.warning->activeSelf();
        // A frame counts as an onset only when the sign was off in the frame before. A blink
        // already under way when the loop begins is therefore left out of both lists, and its
        // frames are not counted because lengths is still empty.
        if (on && !was) onsets.push_back(i);
        if (on && !was) lengths.push_back(0);
        if (on && !lengths.empty()) ++lengths.back();
        was = on;
    }
    ASSERT_GE(onsets.size(), 3u);
    for (std::size_t k = 1; k < onsets.size(); ++k) EXPECT_NEAR(onsets[k] - onsets[k - 1], Frames(0.7), 2);
    // The last blink is skipped, as the end of the 3 s may cut it short.
    for (std::size_t k = 0; k + 1 < lengths.size(); ++k) EXPECT_NEAR(lengths[k], Frames(0.2), 1);
}

TEST_F(ClimbingTest, OnTheRoofLevelAFallToTheFloorKillsOnce) {
    Load(15);
    QuietEnemies();
    animationsControl& a = AddClimbing();
    sim.Step();
    EXPECT_TRUE(animationsControl::roof);
    sim.scene().Find("Floor")->SetTag("floor");
    const std::size_t falls = plays("fall");
    // Three pushes against the deadly floor, yet the sound count below may rise by only two, which
    // shows that later contacts do not start the death again.
    for (int i = 0; i < 3; ++i) hero().GetComponent<CharacterController>()->Move({0, -0.3f, 0});
    EXPECT_TRUE(animationsControl::B_death);
    EXPECT_TRUE(a.buttons->activeSelf());  // every later contact that is not water shows them again
    EXPECT_EQ(plays("fall"), falls + 2);  // the contact and the death sequence, once each
    EXPECT_FALSE(mainCamera()->GetComponent<JoystickEvent>()->enabled());
    // The failure dialog has to appear between 5.1 and 5.3 s after the fall.
    RunFor(5.1);
    EXPECT_FALSE(shown(dialogs().failed));
    RunFor(0.2);
    EXPECT_TRUE(shown(dialogs().failed));
}

TEST_F(ClimbingTest, TheClimbingPointWaitsForExactlyThreeKillsAndWins124SecondsLater) {
    Load(17);
    QuietEnemies();
    GameObject& dp = sim.scene().CreateObject("DP");
    // The near face is at z = 0.7, straight ahead of the runner, who stands at the origin at the
    // same height and is not turned.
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
        // Off at first, so that finding the first double active later proves the third kill
        // brought it in.
        d.SetActive(false);
        ray.*f = &d;
    }
    sim.Step();
    // Four is tried before three to show that the count must match exactly: a test for "at least
    // three" would already have removed the point.
    for (int kills : {2, 4}) {
        heroattack::EnemyCount = kills;
        sim.Step();
        EXPECT_TRUE(dp.activeSelf()) << kills << " kills";
    }
    heroattack::EnemyCount = 3;
    sim.Step();
    EXPECT_FALSE(dp.activeSelf());
    EXPECT_TRUE(ray.vorneldummy1->activeSelf());
    // The two runs bracket the win: no dialog 12.3 s after the point vanishes, but one by 12.5 s.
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
    // Switched off by hand to catch a second landing: the pad is now tagged "done", so another
    // frame over it must not bring the sniper back.
    below.sniper->SetActive(false);
    sim.Step();
    EXPECT_FALSE(below.sniper->activeSelf());

    auto& left = sim.scene().CreateObject("left", &heli.transform()).AddComponent<leftRaycast>();
    left.heli = &heli;
    // The pad turned the helicopter to 90 degrees. Back at 0 its left is towards negative x, where
    // the cliff's near face stands at x = -6.
    heli.transform().SetEulerAngles({0, 0, 0});
    // A Ref tests false once its object is destroyed, whereas the plain reference heli would
    // dangle, so heli must not be used after the crash.
    Ref<GameObject> wreck = &heli;
    GameObject& cliff = Box("Cliff", "crash", {-8, 10, 0});
    (void)cliff;
    sim.Step(2);
    EXPECT_FALSE(wreck);
}

}  // namespace
