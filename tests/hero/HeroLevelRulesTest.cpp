/*
 * Checks the hero controller's scene rules: which objects a kill count reveals, which flags wake
 * foes, swing doors and light the alarm, and how scenes 12 and 20 end. The table tests build a
 * fresh JoystickLevel for each row, play the row's scene, set the controller's static counter or
 * flag by hand, step the simulation and read the objects' states. The order matters: the rules act
 * during a frame, so a value set after the step would not show in the checks. The counter and
 * flags are statics shared by every level in the process, so the activation table clears its flag
 * after each row.
 */
#include "support/JoystickLevel.h"

#include "hero/DoorRotate.h"

using namespace hero_testing;

namespace {

// Turns a name used in the tables into the controller's own reference. An unknown name records a
// test failure and yields an empty reference, so a new name in a row needs a line here as well.
Ref<GameObject> Revealed(HeroController& h, const std::string& n) {
    if (n == "rod") return h.rod;
    if (n == "hammer") return h.hammer;
    if (n == "notes") return h.notes;
    if (n == "door") return h.door;
    if (n == "wallbreak") return h.wallbreak;
    ADD_FAILURE() << n;
    return {};
}

struct Reveal {
    int scene;
    int above;  // shown once the kill count is above this
    std::vector<const char*> shown;
};

TEST(HeroReveals, EveryRowShowsItsObjectsJustAboveItsKillCount) {
    // A scene has one row for each threshold. Scene 9 has three: the door above 4 kills, the rod
    // above 7 and the notes above 11.
    const Reveal rows[] = {
        {3, 0, {"rod"}},           {4, 2, {"notes"}},          {5, 2, {"rod", "notes"}},  {6, 5, {"rod", "notes"}},
        {7, 3, {"rod"}},           {7, 9, {"hammer", "notes"}}, {9, 4, {"door"}},          {9, 7, {"rod"}},
        {9, 11, {"notes"}},        {10, 9, {"hammer"}},        {10, 14, {"notes"}},        {11, 7, {"rod"}},
        {11, 11, {"wallbreak"}},   {11, 14, {"hammer"}},       {13, 6, {"hammer"}},        {13, 9, {"rod"}},
        {15, 14, {"hammer", "rod"}}, {16, 14, {"rod"}},        {18, 14, {"rod"}},          {19, 9, {"hammer"}},
        {19, 14, {"rod"}},         {21, 19, {"rod"}},          {22, 9, {"rod"}},           {14, 19, {"notes"}},
        {17, 19, {"notes"}},       {20, 19, {"notes"}},        {12, 19, {"notes"}},
    };
    for (const Reveal& row : rows) {
        SCOPED_TRACE(testing::Message() << "scene " << row.scene << " above " << row.above);
        JoystickLevel level;
        level.Play(row.scene);
        HeroController& h = level.controller();
        // Hidden by hand first, so an object found active later must have been shown by the
        // controller and not by the scene file.
        for (const char* n : row.shown) Revealed(h, n)->SetActive(false);
        // The threshold itself must not reveal anything. For the first hammer row, scene 7 above
        // 9, a count of 9 keeps the hammer hidden and 10 shows it.
        HeroController::KilledEnemyCount = row.above;
        level.sim.Step();
        for (const char* n : row.shown) EXPECT_FALSE(Revealed(h, n)->activeSelf()) << n;
        HeroController::KilledEnemyCount = row.above + 1;
        level.sim.Step();
        for (const char* n : row.shown) EXPECT_TRUE(Revealed(h, n)->activeSelf()) << n;
    }
}

TEST(HeroReveals, ScenesWithoutAReferenceSkipTheReveal) {
    JoystickLevel level;
    level.Play(5);
    // Scene 5 reveals the rod and the notes together above 2 kills. With the rod's reference
    // emptied, a count of 3 must still reach the notes.
    level.controller().rod = nullptr;
    HeroController::KilledEnemyCount = 3;
    level.sim.Step();
    EXPECT_TRUE(level.controller().notes->activeSelf());  // the rest of the row still acts
}

TEST(HeroReveals, InScene8ABrokenWallTakesTheHammerAwayUntilMoreThanNineAreDead) {
    JoystickLevel level;
    level.Play(8);
    HeroController& h = level.controller();
    // Both are switched on beforehand, so that finding them off after the step proves the broken
    // wall took them away.
    h.hammerused->SetActive(true);
    level.Button(5)->SetActive(true);
    HeroController::isWallBreaked = true;
    level.sim.Step();
    EXPECT_FALSE(h.hammerused->activeSelf());
    EXPECT_FALSE(level.Button(5)->activeSelf());
    // Ten is the first count above nine. The controller then clears the flag itself and brings
    // back what the earlier step had switched off.
    HeroController::KilledEnemyCount = 10;
    level.sim.Step();
    EXPECT_FALSE(HeroController::isWallBreaked);
    HeroController::isWallBreaked = true;  // another wall breaks: the hammer stays
    level.sim.Step(2);
    EXPECT_TRUE(h.hammerused->activeSelf());
    EXPECT_TRUE(level.Button(5)->activeSelf());
    EXPECT_TRUE(h.notes->activeSelf());
}

TEST(HeroReveals, Scene12ShowsTheArrestUntilTheRodIsPickedUpWhichEndsTheLevel) {
    JoystickLevel level;
    level.Play(12);
    HeroController& h = level.controller();
    // Nine kills are one short: the arrest shows from the tenth.
    HeroController::KilledEnemyCount = 9;
    level.sim.Step();
    EXPECT_FALSE(h.arresteddialouge->activeSelf());
    HeroController::KilledEnemyCount = 10;
    level.sim.Step();
    EXPECT_TRUE(h.arresteddialouge->activeSelf());
    EXPECT_TRUE(h.deathmessage->activeSelf());
    h.arresteddialouge->SetActive(false);
    level.sim.Step();
    EXPECT_TRUE(h.arresteddialouge->activeSelf());  // shown again each frame

    h.rod->transform().SetPosition(level.hero().transform().position() + glm::vec3(0, 0.3f, 1.0f));
    // A handle of the test's own: it turns empty when the rod object is destroyed, which is what
    // ends the walk below, whatever becomes of the controller's field.
    Ref<GameObject> rod = h.rod;
    level.WalkUntil([&] { return !rod; });
    EXPECT_FALSE(rod);
    EXPECT_TRUE(HeroController::isRodpicked);
    EXPECT_FALSE(h.arresteddialouge->activeSelf());
    EXPECT_TRUE(level.controller().IsSequenceRunning("LevelComplete"));
}

TEST(HeroReveals, Scene20SucceedsOnce2_01SecondsAfterTheFifteenthKill) {
    JoystickLevel level;
    level.Play(20);
    HeroController::KilledEnemyCount = 14;
    // The fifteenth kill comes from the foe itself. It has no life left, so once alive it dies and
    // raises the preset 14 to 15.
    level.NewFoe("Enemy", {0, 0, 10}, true, 0);
    level.sim.Step();  // the foe comes alive
    // Time passes in whole frames, so the measured delay may miss 2.01 s by up to two frames
    // either way.
    const double f = level.sim.frameTime();
    level.sim.Step();
    ASSERT_EQ(HeroController::KilledEnemyCount, 15);
    const double seconds = level.RunUntil([&] { return level.successShown(); });
    EXPECT_GE(seconds, 2.01 - 2 * f);
    EXPECT_LE(seconds, 2.01 + 2 * f);
    Time::SetTimeScale(1);  // even with the game running on, the dialog comes once
    level.sim.Advance(5);
    // An open dialog looks the same however often it was opened, so the openings are counted in
    // the log.
    EXPECT_EQ(level.sim.log().Count("LevelOpen..... = "), 1u);
}

// The scene, the kind of foe and the flag are the inputs of a row. The three booleans are what
// must be found after the flag is set, false ones included.
struct Activation {
    int scene;
    const char* who;  // "Enemy" or "PoliceMan"
    bool* flag;
    bool door, mainDoor, light;
};

TEST(HeroAlarms, EveryActivationRowWakesItsFoesAndOpensItsDoors) {
    bool* hit = &HeroController::isRoommateHit;
    bool* cut = &HeroController::isDoorCut;
    bool* broken = &HeroController::isWallBreaked;
    bool* opened = &HeroController::isDoorOpened;
    // The same scene can answer to different flags for each kind: in scene 9 a hit wakes an enemy,
    // while police wait for the cut door.
    const Activation rows[] = {
        {7, "Enemy", hit, false, false, false},      {8, "Enemy", hit, false, false, false},
        {9, "Enemy", hit, false, false, false},      {10, "Enemy", hit, false, false, false},
        {11, "Enemy", hit, true, true, true},        {19, "Enemy", hit, false, false, false},
        {3, "PoliceMan", hit, true, false, true},    {6, "PoliceMan", hit, true, false, true},
        {4, "PoliceMan", cut, false, false, false},  {5, "PoliceMan", broken, false, false, false},
        {7, "PoliceMan", cut, false, false, false},  {9, "PoliceMan", cut, false, false, false},
        {10, "PoliceMan", opened, false, false, true}, {11, "PoliceMan", hit, true, true, true},
        {12, "PoliceMan", broken, false, false, false},
    };
    for (const Activation& row : rows) {
        SCOPED_TRACE(testing::Message() << "scene " << row.scene << " " << row.who);
        JoystickLevel level;
        level.Play(row.scene);
        HeroController& h = level.controller();
        h.newmaindoor->SetActive(true);
        GameObject& foe = level.NewFoe(row.who, {0, 0, 30});
        // Two frames without the flag show that the scene alone leaves the foe asleep.
        level.sim.Step(2);
        EXPECT_FALSE(foe.GetComponent<EnemyController>()->enabled());
        *row.flag = true;
        level.sim.Step();
        EXPECT_TRUE(foe.GetComponent<EnemyController>()->enabled());
        // Compared for equality, so a door or light that comes on where the row says false fails
        // too.
        EXPECT_EQ(h.door->GetComponent<DoorRotate>()->enabled(), row.door);
        EXPECT_EQ(h.newmaindoor->GetComponent<DoorRotate>()->enabled(), row.mainDoor);
        EXPECT_EQ(h.spotlightred->activeSelf(), row.light);
        *row.flag = false;
    }
}

TEST(HeroAlarms, ActivationsNeedTheirSceneAndTheirFlag) {
    // None of these scenes has a row in the table above, so even all four flags together must wake
    // nobody.
    for (int scene : {13, 16, 20}) {
        JoystickLevel level;
        level.Play(scene);
        GameObject& enemy = level.NewFoe("Enemy", {0, 0, 30});
        GameObject& police = level.NewFoe("PoliceMan", {5, 0, 30});
        HeroController::isRoommateHit = HeroController::isDoorCut = HeroController::isWallBreaked = true;
        HeroController::isDoorOpened = true;
        level.sim.Step(2);
        EXPECT_FALSE(enemy.GetComponent<EnemyController>()->enabled());
        EXPECT_FALSE(police.GetComponent<EnemyController>()->enabled());
    }
}

TEST(HeroAlarms, StrikingTheCellmateInScene6WakesThePoliceOpensTheDoorAndLightsTheAlarmInOneFrame) {
    JoystickLevel level;
    level.Play(6);
    HeroController& h = level.controller();
    level.PlaceFoe("Cellmate", {0, 0, 1.2f});
    const glm::quat closed = h.door->transform().rotation();
    level.Press("punchBtn");
    // Stops at the frame in which the blow is noted, or after 40 frames. No step follows before
    // the next checks, so police, door and light must have reacted in that same frame.
    for (int i = 0; i < 40 && !HeroController::isRoommateHit; ++i) level.sim.Step();
    ASSERT_TRUE(HeroController::isRoommateHit);
    for (const char* police : {"Police 1", "Police 2"})
        EXPECT_TRUE(GameObject::Find(police)->GetComponent<EnemyController>()->enabled()) << police;
    EXPECT_TRUE(h.door->GetComponent<DoorRotate>()->enabled());
    EXPECT_TRUE(h.spotlightred->activeSelf());
    // The door's component is only enabled so far; it needs a frame of its own to turn the door.
    level.sim.Step();
    EXPECT_NE(h.door->transform().rotation(), closed);
}

}  // namespace
