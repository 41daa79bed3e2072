/*
 * Checks the fight between the hero and the numbered enemy slots: blows, deaths, scene setup, kill
 * goals and the end of a level. A test loads a scene by number, usually quiets the enemies so that
 * they do not interfere, then presses buttons or writes counters and lets simulated time run
 * before it looks. Much of the state lives in static members of heroattack, which outlive a
 * fixture object, so loading a scene has to come before a test relies on them. Timing checks look
 * just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "engine/SequenceScheduler.h"
#include "support/RosterLevel.h"

using namespace roster_testing;

namespace {

struct RosterTest : ::testing::Test, RosterFixture {
    // Compared by address, so a recoloured part must hold this very asset; a copy with the same
    // colour would fail.
    const Material* red = AssetLibrary::Get().Find<Material>("Red");
    const Material* partMaterial(int slot, int child) {
        return enemy(slot).transform().GetChild(child)->gameObject().GetComponent<Renderer>()->material.get();
    }
    // The wait covers a whole blow: a punch lands about 0.8 seconds after the press, so the
    // counters have settled when this returns.
    void Punch() {
        hero().punchButton();
        RunFor(0.9);
    }
};

TEST_F(RosterTest, ThreeBlowsKillASlotOnceAndRecolourItsParts) {
    Load(7);
    QuietEnemies();
    Place(enemy(3), {0, 0, 1.5f});
    sim.Step();
    EXPECT_EQ(hero().target->text, "0");

    Punch();
    EXPECT_EQ(heroattack::eneCounter3, 1);
    EXPECT_EQ(partMaterial(3, 0), red);
    EXPECT_NE(partMaterial(3, 1), red);
    Punch();
    EXPECT_EQ(heroattack::eneCounter3, 2);
    EXPECT_EQ(partMaterial(3, 1), red);
    EXPECT_NE(partMaterial(3, 2), red);
    Punch();
    // The third blow takes the counter from 2 to 5 rather than to 3. A dead slot keeps 5, which is
    // why the extra punch below must leave it unchanged.
    EXPECT_EQ(heroattack::eneCounter3, 5);
    EXPECT_TRUE(heroattack::enemykilled3);
    EXPECT_TRUE(heroattack::b_death3);
    EXPECT_EQ(heroattack::EnemyCount, 1);
    EXPECT_EQ(hero().target->text, "1");
    for (int child = 0; child < 3; ++child) EXPECT_EQ(partMaterial(3, child), red);
    // With both colliders off, the body left lying there can no longer be hit by the hero's rays.
    EXPECT_FALSE(enemy(3).GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(enemy(3).GetComponent<CharacterController>()->enabled());
    EXPECT_TRUE(enemy(3).GetComponent<Animation>()->IsPlaying("death"));

    Punch();  // the dead enemy is no longer sensed
    EXPECT_EQ(heroattack::eneCounter3, 5);
    EXPECT_EQ(heroattack::EnemyCount, 1);
    // A field that senses nothing holds the placeholder object, not null, so compare with empty.
    EXPECT_EQ(hero().Enemy, hero().empty);
}

// Starts from a counter of 3, so a single step brings on the death without any punches being
// played.
TEST_F(RosterTest, EachSlotsDeathStepAndRemovalDelay) {
    struct Case {
        int slot;
        double removal;
        bool charterScriptOff;
    };
    // Slot 5 is the one row whose CharterScript stays on after death.
    const Case cases[] = {{1, 3.5, true}, {2, 2.9, true}, {3, 2.9, true}, {4, 3.5, true}, {5, 5, false}, {6, 5, true},
                          {7, 6, true},   {8, 5, true},   {9, 5, true},   {10, 5, true},  {11, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        Load(14);
        QuietEnemies();
        *RosterSlotOf(c.slot).eneCounter = 3;
        sim.Step();
        // The reference turns false once the object is destroyed, so it can be tested after the
        // removal, when the enemy itself must not be touched.
        Ref<GameObject> dying = &enemy(c.slot);
        EXPECT_EQ(heroattack::EnemyCount, 1);
        EXPECT_EQ(dying->GetComponent<CharterScript>()->enabled(), !c.charterScriptOff);
        // Brackets the delay by 0.05 seconds: slot 2, with 2.9, must still exist after 2.85 and be
        // gone after 2.95.
        RunFor(c.removal - 0.05);
        EXPECT_TRUE(dying);
        RunFor(0.1);
        EXPECT_FALSE(dying);
    }
}

TEST_F(RosterTest, SetupSwitchesTheScenesMembersInOrder) {
    struct Case {
        int scene;
        std::vector<int> enabled;  // every other struck slot is off
    };
    const Case cases[] = {{3, {2}}, {11, {2, 4, 5, 8}}, {15, {1, 3, 4, 8, 9, 10, 11}}, {16, {1, 3, 4, 8, 9, 10, 11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        Load(c.scene);
        for (int n = 1; n <= kStruckSlots; ++n) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), n) != c.enabled.end();
            EXPECT_EQ(enemy(n).GetComponent<MeleeEnemy>()->enabled(), expected) << "slot " << n;
        }
    }
    Load(11);
    // Switched on by hand, so finding it off afterwards proves that Start turns members off as
    // well as on.
    enemy(1).GetComponent<MeleeEnemy>()->SetEnabled(true);
    hero().Start();  // scene 11 switches slots 1 and 3 off
    EXPECT_FALSE(enemy(1).GetComponent<MeleeEnemy>()->enabled());
}

TEST_F(RosterTest, SetupResetsTheStaticsAndAMissingEnemyEndsIt) {
    // Statics keep their values across loads. Dirtying them first shows that the zeros below come
    // from the setup and not from a fresh start.
    heroattack::eneCounter9 = 4;
    heroattack::enemykilled21 = true;
    heroattack::unlock = 1;
    Load(7);
    EXPECT_EQ(heroattack::eneCounter9, 0);
    EXPECT_FALSE(heroattack::enemykilled21);
    EXPECT_EQ(heroattack::unlock, 0);

    // Scene 7 switches slots 1 … 5 on in order; without Enemy3 the setup stops there.
    QuietEnemies();
    hero().Enemy3.reset();
    EXPECT_THROW(hero().Start(), MissingReference);
    // Slot 2 comes before the gap and slot 4 after it. The exception does not undo what was
    // already switched on.
    EXPECT_TRUE(enemy(2).GetComponent<MeleeEnemy>()->enabled());
    EXPECT_FALSE(enemy(4).GetComponent<MeleeEnemy>()->enabled());
}

TEST_F(RosterTest, LevelCompleteOpensSuccessAfterTwoPointOneSecondsAndStopsTime) {
    Load(5);
    QuietEnemies();
    hero().StartSequence("lvlcomplete");
    RunFor(0.12);
    EXPECT_TRUE(shown(hero().cam4));
    EXPECT_FALSE(shown(hero().punchBtn));
    EXPECT_FALSE(shown(hero().keybtn));
    EXPECT_FALSE(hero().transform().GetChild(10)->gameObject().activeSelf());
    EXPECT_FALSE(hero().GetComponent<Radar>()->enabled());
    // Brings the total to 2.07 seconds, just short of the 2.1 second delay; the next 0.06 passes
    // it at 2.13.
    RunFor(1.95);
    EXPECT_FALSE(shown(dialogs().success));
    RunFor(0.06);
    EXPECT_TRUE(shown(dialogs().success));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The time scale is global, so it is put back rather than left at zero.
    Time::SetTimeScale(1);
}

TEST_F(RosterTest, LevelGoalFlagFollowsTheScenesKillCount) {
    const std::pair<int, int> goals[] = {{3, 3}, {5, 5}, {8, 10}, {10, 12}, {14, 6}};
    for (auto [scene, kills] : goals) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        Load(scene);
        QuietEnemies();
        // One kill short must leave the flag down: in scene 8, 9 kills do nothing and 10 raise it.
        heroattack::EnemyCount = kills - 1;
        sim.Step();
        EXPECT_FALSE(heroattack::b_lvlComplete);
        heroattack::EnemyCount = kills;
        sim.Step();
        EXPECT_TRUE(heroattack::b_lvlComplete);
    }
    Load(12);  // no goal
    // Well above the highest goal in the table, 12, so a goal borrowed from another scene would
    // show.
    heroattack::EnemyCount = 40;
    sim.Step();
    EXPECT_FALSE(heroattack::b_lvlComplete);
}

}  // namespace

namespace {
TEST_F(RosterTest, TheRosterTemplatesCarryTheirClipsAndParts) {
    Load(7);
    Ref<GameObject> heroCopy = Instantiate(*sim.engine().templates().Find("RosterHero"));
    Ref<GameObject> enemyCopy = Instantiate(*sim.engine().templates().Find("MeleeEnemy"));
    for (const char* clip : {"idle", "punch", "kick", "hit", "death", "react", "cuting", "run", "walk", "walk2", "climbing",
                             "jump", "dance", "jumpStand", "climbstop", "dieforward"})
        EXPECT_TRUE(heroCopy->GetComponent<Animation>()->HasClip(clip)) << clip;
    for (const char* clip : {"idle", "run", "walk", "punch", "hit", "death"})
        EXPECT_TRUE(enemyCopy->GetComponent<Animation>()->HasClip(clip)) << clip;
    heroattack& h = *heroCopy->GetComponent<heroattack>();
    // A copy whose raycube still pointed into the template would pass a null check, so its parent
    // is checked too.
    EXPECT_TRUE(h.raycube && h.raycube->transform().IsChildOf(heroCopy->transform()));
    // The level's end switches off child 10, which needs at least eleven children.
    EXPECT_GE(heroCopy->transform().childCount(), 11);
    for (int child = 0; child < 3; ++child)
        EXPECT_TRUE(enemyCopy->transform().GetChild(child)->gameObject().GetComponent<Renderer>());
    EXPECT_TRUE(enemyCopy->GetComponent<BoxCollider>() && enemyCopy->GetComponent<CharacterController>());
}
}  // namespace

// An enemy that sees another one checks again every frame; while the game stands still (paused)
// those checks are all due at the same moment, so one waits instead of one more each frame.
TEST_F(RosterTest, AnEnemySeeingAnotherWhileTheGameIsPausedKeepsOneCheckWaiting) {
    Load(7);
    QuietEnemies();
    Place(enemy(1), {5, 0, 5});
    Place(enemy(2), {5, 0, 6.2f});  // just ahead, in the sight ray
    enemy(1).GetComponent<MeleeEnemy>()->SetEnabled(true);
    sim.Step(2);
    ASSERT_TRUE(attacking::b_enemychecker);
    Time::SetTimeScale(0);
    sim.Step();
    // Counted after one step at a standstill, so the check already due is included. If each frame
    // added another, the 600 steps below would raise the count by hundreds.
    const std::size_t waiting = sim.engine().scheduler().runningCount();
    sim.Step(600);
    EXPECT_EQ(sim.engine().scheduler().runningCount(), waiting);
    Time::SetTimeScale(1);
}
