/*
 * Follows punches and kicks from the button press to the blow, together with the sensing that
 * picks their targets. Sensing runs during a simulation step, so an object is placed first, then
 * the scene is stepped, and only then is a button pressed. The press starts a timed sequence in
 * which the enemy plays its hit reaction first and its counter rises later. The tests advance time
 * in small pieces to catch both moments, and count how often clips were played to detect missing
 * or doubled reactions.
 */
#include <gtest/gtest.h>

#include "support/RosterLevel.h"

using namespace roster_testing;

namespace {

struct StrikeTest : ::testing::Test, RosterFixture {
    GameObject& Box(const char* name, const char* tag, glm::vec3 at) {
        GameObject& o = sim.scene().CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {0.6f, 1.8f, 0.6f};
        // Lifts the box by half its height, so it stands on the given position and spans 0 to 1.8
        // above it.
        box.center = {0, 0.9f, 0};
        return o;
    }
    void LoadQuiet(int scene) {
        Load(scene);
        QuietEnemies();
    }
};

TEST_F(StrikeTest, APunchWithNoEnemyInReachPlaysAndReturnsTheButtonsAfter051Seconds) {
    LoadQuiet(7);
    const std::size_t before = plays("punch");
    const std::size_t hits = plays("hit");
    hero().punchButton();
    // The play is counted inside the button call itself, while the animation is asked about only
    // after a step.
    EXPECT_EQ(plays("punch"), before + 1);
    EXPECT_FALSE(shown(hero().punchBtn));
    EXPECT_FALSE(shown(hero().kickbtn));
    sim.Step();
    EXPECT_TRUE(hero().GetComponent<Animation>()->IsPlaying("punch"));
    EXPECT_FLOAT_EQ(hero().GetComponent<Animation>()->speed("punch"), 1.5f);
    RunFor(0.48);
    EXPECT_FALSE(shown(hero().punchBtn));
    RunFor(0.05);
    EXPECT_TRUE(shown(hero().punchBtn));
    EXPECT_TRUE(shown(hero().kickbtn));
    EXPECT_EQ(plays("hit"), hits);
    EXPECT_EQ(heroattack::punchcounter, 1);
}

TEST_F(StrikeTest, BlowTimesAndFirstAttackOfEverySlot) {
    struct Case {
        int slot;
        double punchBlow, kickBlow;
        // Points at the slot's static flag, which is cleared before the strike so that true can
        // only come from the blow.
        bool* firstattack;
    };
    const Case cases[] = {{1, 0.3, 0.3, &attacking::firstattack},    {2, 0.3, 0.3, &attacking2::firstattack},
                          {3, 0.3, 0.4, &attacking3::firstattack},   {4, 0.3, 0.4, &attacking4::firstattack},
                          {5, 0.3, 0.3, &attacking5::firstattack},   {6, 0.3, 0.3, &attacking6::firstattack},
                          {7, 0.3, 0.3, &attacking7::firstattack},   {8, 0.3, 0.4, &attacking8::firstattack},
                          {9, 0.3, 0.3, &attacking9::firstattack},   {10, 0.3, 0.3, &attacking10::firstattack},
                          {11, 0.3, 0.3, &attacking11::firstattack}};
    for (const Case& c : cases) {
        for (bool kick : {false, true}) {
            SCOPED_TRACE("slot " + std::to_string(c.slot) + (kick ? " kick" : " punch"));
            LoadQuiet(14);
            *c.firstattack = false;
            Place(enemy(c.slot), {0, 0, 1.5f});
            sim.Step();
            const std::size_t hits = plays("hit");
            kick ? hero().kickButton() : hero().punchButton();
            RunFor(0.52);
            EXPECT_TRUE(enemy(c.slot).GetComponent<Animation>()->IsPlaying("hit"));
            EXPECT_TRUE(*c.firstattack);
            const double blow = kick ? c.kickBlow : c.punchBlow;
            // Stops just before the blow: with 0.3 that is 0.52 + 0.26 = 0.78 seconds, and the
            // next 0.05 passes it at 0.83. With 0.4 the two looks fall at 0.88 and 0.93.
            RunFor(blow - 0.04);
            EXPECT_EQ(*RosterSlotOf(c.slot).eneCounter, 0);
            RunFor(0.05);
            EXPECT_EQ(*RosterSlotOf(c.slot).eneCounter, 1);
            EXPECT_EQ(plays("hit"), hits + 1);
        }
    }
}

TEST_F(StrikeTest, AnEnemyTwoRaysReportIsStruckOnce) {
    LoadQuiet(7);
    // The shifted rays cross where the enemy stands: the front one runs along x = 0.5 and the
    // right one along z = 1.5.
    hero().frontoffSets = {0.5f, 0, 0};
    hero().riteoffSets = {0, 0, 1.5f};
    Place(enemy(2), {0.5f, 0, 1.5f});
    sim.Step();
    ASSERT_EQ(hero().Enemy, &enemy(2));
    ASSERT_EQ(hero().Enemy_2, &enemy(2));
    hero().punchButton();
    // Long enough for a second blow, which would land by about 1.14 seconds, so a double strike
    // would show as 2.
    RunFor(1.2);
    EXPECT_EQ(heroattack::eneCounter2, 1);
}

TEST_F(StrikeTest, TwoSensedSlotsAreStruckLowestFirstEachAfterTheOthersBlow) {
    LoadQuiet(8);
    Place(enemy(7), {1.5f, 0, 0});  // right
    Place(enemy(2), {0, 0, 1.5f});  // front
    sim.Step();
    hero().punchButton();
    RunFor(0.83);
    EXPECT_EQ(heroattack::eneCounter2, 1);
    EXPECT_EQ(heroattack::eneCounter7, 0);
    // The second enemy already reacts when the first blow has landed, but its counter waits about
    // 0.3 seconds more: still 0 at 1.08, and 1 at 1.14.
    EXPECT_TRUE(enemy(7).GetComponent<Animation>()->IsPlaying("hit"));
    RunFor(0.25);
    EXPECT_EQ(heroattack::eneCounter7, 0);
    RunFor(0.06);
    EXPECT_EQ(heroattack::eneCounter7, 1);
}

TEST_F(StrikeTest, SensingReportsWhatTheFrontRayHitsAndNothingBeyondReach) {
    struct Case {
        const char* tag;
        float distance;
        Ref<GameObject> heroattack::*field;  // null: nothing sensed
    };
    const Case cases[] = {{"Door", 1.5f, &heroattack::Door},       {"Wall", 1.5f, &heroattack::Wall},
                          {"DoorKey", 1.5f, &heroattack::DoorKey}, {"Enemy", 1.5f, &heroattack::Enemy},
                          {"Enemy", 2.5f, nullptr},                {"Untagged", 1.5f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.distance));
        LoadQuiet(7);
        GameObject& thing = Box("Thing", c.tag, {0, 0, c.distance});
        sim.Step();
        // Checks the other fields as well: one object may fill only its own field. With a null
        // field none matches, so all four must hold the placeholder.
        for (auto f : {&heroattack::Door, &heroattack::Wall, &heroattack::DoorKey, &heroattack::Enemy})
            EXPECT_EQ(hero().*f, f == c.field ? Ref<GameObject>(&thing) : hero().empty);
    }
}

TEST_F(StrikeTest, ASensedEnemyOutsideTheRosterTakesNoBlow) {
    LoadQuiet(7);
    GameObject& stranger = Box("Stranger", "Enemy", {-1.5f, 0, 0});  // left
    sim.Step();
    const std::size_t hits = plays("hit");
    EXPECT_EQ(hero().Enemy_3, &stranger);
    hero().punchButton();
    RunFor(1.0);
    // The tag alone gets an object sensed; a blow needs one of the roster's slots, so no counter
    // moves and no hit clip plays.
    for (int n = 1; n <= kStruckSlots; ++n) EXPECT_EQ(*RosterSlotOf(n).eneCounter, 0);
    EXPECT_EQ(plays("hit"), hits);
}

TEST_F(StrikeTest, StrikeCountersCycle) {
    LoadQuiet(7);
    for (int i = 0; i < 6; ++i) {
        hero().punchButton();
        // Longer than the 0.51 seconds the buttons stay hidden after a punch, so each press starts
        // a new strike.
        RunFor(0.6);
    }
    EXPECT_EQ(heroattack::punchcounter, 0);  // 6 > 5 wraps
    // Kicks wrap one press earlier than punches: five bring the counter back to 0.
    for (int i = 0; i < 5; ++i) {
        hero().kickButton();
        RunFor(0.6);
    }
    EXPECT_EQ(heroattack::kickcounter, 0);
}

}  // namespace
