/*
 * Tests melee enemies of scene 12 one at a time: when they leave their walk to close in, how the
 * AttackOnHero and herohit sequences time a punch, and what delays or ends the fight. An enabled
 * CharterScript means the enemy is walking, so engaging shows as that component going off. Fight
 * state lives in statics of heroattack and the attacking classes, and an enemy's first run clears
 * some of them. Tests that set such a flag therefore step once beforehand.
 */
#include <gtest/gtest.h>

#include "enemies/CharterScript1.h"
#include "enemies/EnemyMovement2.h"
#include "enemies/PoliceMan.h"
#include "support/RosterLevel.h"
#include "support/Spy.h"

using namespace roster_testing;

namespace {

struct MeleeEnemyTest : ::testing::Test, RosterFixture {
    // Scene 12 switches slot 4 (door-pushing) and 8 on; everything else stays parked and off.
    MeleeEnemy& Only(int slot, glm::vec3 at) {
        // Quieting comes first because it parks and disables the roster, which would undo the
        // placing and enabling that follow.
        QuietEnemies();
        Place(enemy(slot), at);
        // Facing the origin turns the enemy's look ahead toward smaller z, where the tests put
        // obstacles and doors.
        enemy(slot).transform().LookAt(glm::vec3(0));
        MeleeEnemy& m = *enemy(slot).GetComponent<MeleeEnemy>();
        m.SetEnabled(true);
        return m;
    }
    bool walking(int slot) { return enemy(slot).GetComponent<CharterScript>()->enabled(); }
};

TEST_F(MeleeEnemyTest, EngagesAtExactlyItsRangeAndPunchesOnlyBelowReach) {
    struct Case {
        int slot;
        float distance;
        bool engaged;
    };
    // Slot 4 engages up to 10 units and slot 2 up to 15, the limit included: 10.0 engages and
    // 10.05 does not.
    const Case cases[] = {{4, 10.0f, true}, {4, 10.05f, false}, {2, 15.0f, true}, {2, 15.05f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " at " + std::to_string(c.distance));
        Load(12);
        Only(c.slot, {0, 0, c.distance});
        sim.Step();  // the cellmate's first run clears the cellmate counters
        // The step above may have moved the enemy, and the limit is tested to within 0.05, so it
        // is put back exactly.
        Place(enemy(c.slot), {0, 0, c.distance});
        heroattack::eneCounter5 = 1;  // a cellmate has been hit
        sim.Step();
        // Engaging stops the walk and brings the enemy nearer within the same frame; otherwise it
        // keeps walking and gets no closer.
        EXPECT_EQ(walking(c.slot), !c.engaged);
        EXPECT_EQ(enemy(c.slot).transform().position().z < c.distance, c.engaged);
    }
    Load(12);
    MeleeEnemy& m = Only(4, {0, 0, 1.5f});
    // The reach is below 1.5, not at it. The first step only moves the enemy closer, and the
    // second finds it under 1.5 and starts the attack.
    sim.Step();
    EXPECT_FALSE(m.IsSequenceRunning("AttackOnHero"));  // at 1.5 it still closes in
    sim.Step();
    EXPECT_TRUE(m.IsSequenceRunning("AttackOnHero"));
}

TEST_F(MeleeEnemyTest, CellmatesWaitUntilACellmateSlotIsHit) {
    Load(12);
    Only(2, {0, 0, 3});
    // At 3 units it is well inside its range of 15, so only the missing hit holds it still.
    sim.Step(10);
    EXPECT_FALSE(attacking2::cellmate);
    EXPECT_FLOAT_EQ(enemy(2).transform().position().z, 3.0f);
    // The range test sets eneCounter5 instead; a hit counted in either slot is enough to rouse
    // slot 2.
    heroattack::eneCounter7 = 1;
    sim.Step(2);
    EXPECT_TRUE(attacking2::cellmate);
    EXPECT_LT(enemy(2).transform().position().z, 3.0f);
}

TEST_F(MeleeEnemyTest, TwentyFivePunchesThenNoneUntilTheHeroLeavesAndReturns) {
    Load(12);
    MeleeEnemy& m = Only(4, {0, 0, 1.2f});
    sim.Step(2);
    // Twenty-five punches 1.5 s apart take 37.5 s, and 3 s more would leave room for further ones.
    // The log numbers punches from i0, so i24 is the last.
    RunFor(25 * 1.5 + 3);
    EXPECT_EQ(sim.log().Count("i24"), 1u);
    EXPECT_FALSE(sim.log().Contains("i25"));
    EXPECT_FALSE(m.IsSequenceRunning("AttackOnHero"));
    EXPECT_TRUE(hero().GetComponent<Animation>()->IsPlaying("idle") || hero().GetComponent<Animation>()->IsPlaying("react"));
    // Four units is beyond reach but still within the engaging range of 10. One frame out there is
    // enough to allow a new round of punches.
    Place(enemy(4), {0, 0, 4});
    sim.Step();
    Place(enemy(4), {0, 0, 1.2f});
    sim.Step();
    EXPECT_TRUE(m.IsSequenceRunning("AttackOnHero"));
}

// Each punch lands 0.3 s after it is thrown: the hero flinches ("react" and the hit sound) for
// half a second, then stands again.
TEST_F(MeleeEnemyTest, APunchThatLandsMakesTheHeroFlinchForHalfASecond) {
    Load(12);
    MeleeEnemy& m = Only(4, {0, 0, 1.2f});
    testkit::Spy spy(m);
    Animation& heroClips = *hero().GetComponent<Animation>();
    sim.Step(2);
    // The punch is thrown at 1.5 s and lands at 1.8 s. This stops at 1.75 s, between the two, so
    // herohit has started but the hero has not flinched.
    RunFor(1.5 + 0.25);
    EXPECT_EQ(spy.starts("herohit"), 1);
    EXPECT_FALSE(heroClips.IsPlaying("react"));
    const std::size_t hits = plays("hit");
    // Now at 1.85 s, just past the landing.
    RunFor(0.1);
    EXPECT_TRUE(heroClips.IsPlaying("react"));
    EXPECT_EQ(plays("hit"), hits + 1);
    // At 2.4 s the flinch, which ran from 1.8 to 2.3 s, is over.
    RunFor(0.55);
    EXPECT_FALSE(heroClips.IsPlaying("react"));
    EXPECT_TRUE(heroClips.IsPlaying("idle"));
}

TEST_F(MeleeEnemyTest, FirstAttackLengthensTheWaitAndAKillStopsBothSequencesNextFrame) {
    Load(12);
    MeleeEnemy& m = Only(4, {0, 0, 1.2f});
    sim.Step();  // its first run clears firstattack
    // The step has already begun an attack with the normal wait. Stopping it and lowering the
    // checker lets the next step start a new one that sees firstattack.
    m.StopSequence("AttackOnHero");
    attacking4::b_attackChecker = false;
    attacking4::firstattack = true;  // a blow has landed on it
    sim.Step();
    // The wait grows from 1.5 to 2.5 s: no punch yet at 2.45 s, one under way at 2.55 s.
    RunFor(2.45);
    EXPECT_FALSE(m.IsSequenceRunning("herohit"));
    RunFor(0.1);
    EXPECT_TRUE(m.IsSequenceRunning("herohit"));
    // The kill is only a flag, and the enemy acts on it in its next update by stopping both
    // sequences and disabling itself.
    heroattack::enemykilled4 = true;
    sim.Step();
    EXPECT_FALSE(m.IsSequenceRunning("herohit"));
    EXPECT_FALSE(m.IsSequenceRunning("AttackOnHero"));
    EXPECT_FALSE(m.enabled());
}

TEST_F(MeleeEnemyTest, AnEnemyInTheSightRayBlocksEngagingForTwoSeconds) {
    Load(12);
    Only(4, {0, 0, 5});
    GameObject& other = sim.scene().CreateObject("Other");
    other.SetTag("Enemy");
    // One unit in front of the enemy at z 5, between it and the origin. Without this box the enemy
    // would engage, as 5 is within its range of 10.
    other.transform().SetPosition({0, 0, 4});
    auto& box = other.AddComponent<BoxCollider>();
    box.size = {0.6f, 1.8f, 0.6f};
    box.center = {0, 0.9f, 0};
    sim.Step(3);
    EXPECT_TRUE(attacking4::b_enemychecker);
    EXPECT_TRUE(walking(4));
    // Clearing the view does not free the enemy at once: it still walks after 1.9 s and engages by
    // 2.1 s.
    other.SetActive(false);
    RunFor(1.9);
    EXPECT_TRUE(walking(4));
    RunFor(0.2);
    EXPECT_FALSE(walking(4));
}

TEST_F(MeleeEnemyTest, DoorsSwingThreeDegreesPerSighting) {
    Load(12);
    Only(4, {0, 0, 20});  // out of range: walks its path and looks ahead
    GameObject& door = sim.scene().CreateObject("Door");
    door.SetTag("Door");
    door.transform().SetPosition({0, 0, 19});
    auto& box = door.AddComponent<BoxCollider>();
    box.size = {1.0f, 2.0f, 0.2f};
    box.center = {0, 1, 0};
    sim.Step();
    door.GetComponent<BoxCollider>()->SetEnabled(false);  // seen in one frame only
    // The swing follows the sighting by about 0.2 s: nothing has moved at 0.19 s, and at 0.24 s
    // the single sighting has given one turn of 3 degrees.
    RunFor(0.19);
    EXPECT_NEAR(door.transform().eulerAngles().y, 0.0f, 1e-3f);
    RunFor(0.05);
    EXPECT_NEAR(door.transform().eulerAngles().y, 3.0f, 1e-3f);
}

// Both policemen patrol until the cellmates fight, then join as their melee member; only the first
// lights its red light.
TEST_F(MeleeEnemyTest, PolicemenJoinOnlyOnceTheCellmatesFight) {
    struct Case {
        const char* police;
        const char* member;
        bool redlite;
    } cases[] = {{"PoliceMan1", "attacking", true}, {"PoliceMan2", "attacking3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.police);
        Load(12);
        QuietEnemies();
        GameObject& cop = sim.scene().CreateObject("Cop");
        cop.AddComponent<Animation>().controller = Controller("meleeEnemy");
        GameObject& beat = sim.scene().CreateObject("beat");  // a patrol with no waypoints stands still
        cop.AddComponent<CharterScript1>().pathsGiven = &beat;
        auto& walker = cop.AddComponent<CharterScript>();
        walker.pathsGiven = &beat;
        walker.SetEnabled(false);
        // The member and the policeman are created by registered name, so one loop can run both
        // pairings from the table.
        Behaviour& member = static_cast<Behaviour&>(cop.AddComponent(*ComponentRegistry::Find(c.member)));
        member.SetEnabled(false);
        auto& police = static_cast<PoliceMan&>(cop.AddComponent(*ComponentRegistry::Find(c.police)));
        police.redlite = &sim.scene().CreateObject("redlite");
        police.redlite->SetActive(false);
        // The flag is static and the previous case ends with it true, which would make this
        // policeman join at once.
        attacking2::cellmate = false;
        sim.Step(30);
        EXPECT_TRUE(police.enabled());
        EXPECT_TRUE(cop.GetComponent<CharterScript1>()->enabled());
        EXPECT_FALSE(member.enabled());
        attacking2::cellmate = true;
        // A single frame hands over: the policeman and its patrol go off, and the walker and the
        // melee member come on.
        sim.Step();
        EXPECT_FALSE(police.enabled());
        EXPECT_FALSE(cop.GetComponent<CharterScript1>()->enabled());
        EXPECT_TRUE(cop.GetComponent<CharterScript>()->enabled());
        EXPECT_TRUE(member.enabled());
        EXPECT_EQ(police.redlite->activeSelf(), c.redlite);
    }
}

TEST_F(MeleeEnemyTest, AFollowerWithMinAboveMaxNeverMoves) {
    Load(12);
    QuietEnemies();
    GameObject& f = sim.scene().CreateObject("Follower");
    f.transform().SetPosition({0, 0, 5});
    auto& follower = f.AddComponent<EnemyMovement2>();
    // No distance is both at least 8 and at most 3, so the follower at 5 has no range to move in.
    // With 1 and 10 below, 5 falls inside and it advances.
    follower.minRange = 8;
    follower.maxRange = 3;
    sim.Step(20);
    EXPECT_FLOAT_EQ(f.transform().position().z, 5.0f);
    follower.minRange = 1;
    follower.maxRange = 10;
    sim.Step(20);
    EXPECT_LT(f.transform().position().z, 5.0f);
    EXPECT_TRUE(sim.log().Contains("enemies close"));
}

}  // namespace
