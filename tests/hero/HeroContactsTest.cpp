/*
 * Plays whole moves and walks in a real level and checks what the hero's contacts lead to: blows
 * on foes, tools on walls and doors, items picked up, and the end of the level. A test starts a
 * scene with Play, puts the target in front of the hero, then presses a button and finishes the
 * move, or walks into the item. Results are read from the controller, from static flags and
 * counters on HeroController, from the recorded sounds and from the dialogs. Level ends are seen
 * first as a running sequence, "LevelComplete" or "LevelFail", and later as a dialog with the time
 * scale at zero.
 */
#include "support/JoystickLevel.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "hero/DoorRotate.h"

using namespace hero_testing;

namespace {

constexpr glm::vec3 kInFront{0, 0, 1.2f};

TEST(HeroBlows, TwoPressesOfTheSamePunchLandTwoBlows) {
    for (const char* tag : {"Enemy", "PoliceMan"}) {
        SCOPED_TRACE(tag);
        JoystickLevel level;
        level.Play(16);
        GameObject& foe = level.NewFoe(tag, kInFront, false, 5);
        level.Press("punchBtn");
        // The first move has to be over before the next press, so that the two presses give two
        // separate blows and the lives go from 5 to 4 to 3.
        level.FinishMove();
        EXPECT_EQ(foe.GetComponent<EnemyController>()->enemylifecount, 4);
        level.Press("punchBtn");
        level.FinishMove();
        EXPECT_EQ(foe.GetComponent<EnemyController>()->enemylifecount, 3);
        EXPECT_EQ(level.sounds().Count("hit"), 2u);
        EXPECT_FALSE(HeroController::isRoommateHit);  // scene 16 has no cellmate rule
    }
}

TEST(HeroBlows, AnArmedLimbTouchingAFoeOutsideAnActionStateDoesNothing) {
    for (bool striking : {false, true}) {
        SCOPED_TRACE(striking);
        JoystickLevel level;
        level.Play(16);
        level.Press("punchBtn");  // arms the right fist
        if (!striking) level.FinishMove();
        // Guards the premise of both rounds: with the move still running the state is tagged
        // "Action", and after FinishMove it is not. Without this check the second round could pass
        // for the wrong reason.
        ASSERT_EQ(level.heroAnimator().currentStateTag() == "Action", striking);
        // The foe appears after the press, so the contact begins in whichever state the round has
        // set up.
        GameObject& foe = level.NewFoe("Enemy", {0.95f, 0, 0}, false, 5);  // against the resting right arm
        level.sim.Step(2);
        EXPECT_EQ(foe.GetComponent<EnemyController>()->enemylifecount, striking ? 4 : 5);
    }
}

TEST(HeroBlows, InScenesSevenToElevenAndNineteenAnEnemyBlowRaisesTheAlarm) {
    // Scene 12 is the counterexample: the same blow there must leave the flag false.
    for (int scene : {7, 8, 9, 10, 11, 19, 12}) {
        SCOPED_TRACE(scene);
        JoystickLevel level;
        level.Play(scene);
        level.NewFoe("Enemy", kInFront, false, 5);
        level.Press("punchBtn");
        level.FinishMove();
        EXPECT_EQ(HeroController::isRoommateHit, scene != 12);
    }
}

TEST(HeroBlows, ThreeBlowsOnTheCellmateFailTheLevel3_01SecondsAfterTheThird) {
    JoystickLevel level;
    level.Play(6);
    GameObject& cellmate = level.PlaceFoe("Cellmate", kInFront);
    for (int blow = 1; blow <= 2; ++blow) {
        level.Press("kickBtn");
        level.FinishMove();
        // The counter runs down from 3, so it reads 2 after the first blow and 1 after the second.
        EXPECT_EQ(HeroController::lifeenemylevel4, 3 - blow);
        level.RunFor(1.0);  // he gets over the blow before the next one counts
    }
    // Blows colour the body parts in index order: after two blows parts 0 and 1 are red, and part
    // 2 follows with the third.
    EXPECT_TRUE(level.HasMaterial(level.BodyPart(cellmate, 0), "Red"));
    EXPECT_TRUE(level.HasMaterial(level.BodyPart(cellmate, 1), "Red"));
    EXPECT_FALSE(level.HasMaterial(level.BodyPart(cellmate, 2), "Red"));
    EXPECT_FALSE(level.controller().IsSequenceRunning("LevelFail"));

    level.Press("kickBtn");
    const double f = level.sim.frameTime();
    // Single steps stop in the very frame in which the third blow lands, so the delay measured
    // below starts there. The limit of 60 lets a missed blow fail the assertion instead of looping
    // forever.
    for (int i = 0; i < 60 && HeroController::lifeenemylevel4 > 0; ++i) level.sim.Step();
    ASSERT_EQ(HeroController::lifeenemylevel4, 0);
    EXPECT_TRUE(level.HasMaterial(level.BodyPart(cellmate, 2), "Red"));
    EXPECT_FALSE(cellmate.GetComponent<CapsuleCollider>()->enabled());
    const double seconds = level.RunUntil([&] { return level.failedShown(); });
    // The dialog can appear only on a frame, so the window is widened by one frame below and three
    // above.
    EXPECT_GE(seconds, 3.01 - f);
    EXPECT_LE(seconds, 3.01 + 3 * f);
    EXPECT_TRUE(level.controller().deathmessage->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// In the cellmate's scenes a blow on it is a cellmate blow and an enemy blow both; the cellmate
// reacts and is back in idle a second later.
TEST(HeroBlows, ABlowOnTheCellmateIsAnEnemyBlowTooAndItIsBackInIdleASecondLater) {
    JoystickLevel level;
    level.Play(13);
    GameObject& cellmate = level.PlaceFoe("Cellmate", kInFront);
    EnemyController& enemy = *cellmate.GetComponent<EnemyController>();
    // Read from the foe rather than assumed, because PlaceFoe is given no life count here.
    const int lives = enemy.enemylifecount;
    Animator& a = *cellmate.GetComponent<Animator>();
    level.Press("kickBtn");
    // RunUntil stops as soon as the condition holds, so the second of reaction below is timed from
    // the blow itself. A negative result means the condition was not met within the limit.
    ASSERT_GE(level.RunUntil([&] { return HeroController::lifeenemylevel4 < 3; }, 1), 0);
    EXPECT_EQ(HeroController::lifeenemylevel4, 2);
    EXPECT_EQ(enemy.enemylifecount, lives - 1);
    EXPECT_EQ(level.plays("hit"), 2u);  // marked struck, and the blow
    EXPECT_TRUE(a.GetBool("isReact"));
    EXPECT_FALSE(a.GetBool("isIdle"));
    // The two runs bracket the one-second mark: at 0.95 the cellmate must still be reacting, and
    // at 1.05 it must be idle again.
    level.RunFor(0.95);
    EXPECT_TRUE(a.GetBool("isReact"));
    level.RunFor(0.1);
    EXPECT_FALSE(a.GetBool("isReact"));
    EXPECT_TRUE(a.GetBool("isIdle"));
}

// When a foe's contact with the hero ends, the hero's own capsule is switched off.
TEST(HeroBlows, TheEndOfAContactWithAFoeSwitchesTheHerosCapsuleOff) {
    // The untagged object goes through the same steps as the two foes and must leave the capsule
    // on, which ties the effect to the tag.
    for (const char* tag : {"Enemy", "PoliceMan", "Untagged"}) {
        SCOPED_TRACE(tag);
        JoystickLevel level;
        level.Play(16);
        CapsuleCollider& capsule = *level.hero().GetComponent<CapsuleCollider>();
        ASSERT_TRUE(capsule.enabled());
        GameObject& foe = level.NewFoe(tag, kInFront, false, 5);
        level.Press("punchBtn");
        level.FinishMove();
        // Moving the foe away ends the contact; the steps after it give the physics time to report
        // that.
        level.Put(foe, {0, 0, 8});
        level.Step(3);
        EXPECT_EQ(capsule.enabled(), std::string(tag) == "Untagged");
    }
}

// Puts a scene object (a door or wall) right in front of the hero.
GameObject& InFront(JoystickLevel& level, const char* name, float distance = 1.0f) {
    // Call this after Play, since the place is worked out from where the hero stands now. The
    // object is also switched on, so one that starts inactive can be used as a target. It ends up
    // 1.5 above the hero's position and, by default, 1 ahead along z.
    GameObject* found = &level.Get(name);
    found->SetActive(true);
    found->transform().SetPosition(level.hero().transform().position() + glm::vec3(0, 1.5f, distance));
    return *found;
}

TEST(HeroTools, TwoHammerBlowsBreakAWall) {
    JoystickLevel level;
    level.Play(5);
    // The hammer is switched on by hand, which stands in for picking it up.
    level.controller().hammerused->SetActive(true);
    GameObject& wall = InFront(level, "Wall");
    level.Press("WallBreak");
    level.FinishMove();
    EXPECT_EQ(level.controller().wallbreakcount, 1);
    EXPECT_FALSE(HeroController::isWallBreaked);
    level.Press("WallBreak");
    level.FinishMove();
    // The count goes 0, 1 and back to 0: the blow that breaks the wall also resets it, so the next
    // wall needs two blows again.
    EXPECT_EQ(level.controller().wallbreakcount, 0);
    EXPECT_TRUE(HeroController::isWallBreaked);
    EXPECT_TRUE(wall.GetComponent<Rigidbody>());
    EXPECT_FALSE(wall.GetComponent<BoxCollider>()->enabled());
    // The wall breaks into its parts: the first three children get bodies of their own, while the
    // wall's box no longer blocks the way.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(wall.transform().GetChild(i)->gameObject().GetComponent<Rigidbody>());
    EXPECT_EQ(level.sounds().Count("wallbreak"), 3u);
}

// The blow count belongs to the hero and not to the wall. One blow on the first wall makes it 1,
// and the next blow, on another wall, completes the pair and breaks the wall it lands on.
TEST(HeroTools, OneHammerBlowOnEachOfTwoWallsBreaksTheSecond) {
    JoystickLevel second;
    second.Play(12);
    second.controller().hammerused->SetActive(true);
    GameObject& first = InFront(second, "Wall");
    second.Press("WallBreak");
    second.FinishMove();
    // Taken out of the way so that the second blow meets just the next wall.
    first.SetActive(false);
    GameObject& next = InFront(second, "Breakable wall");
    second.Press("WallBreak");
    second.FinishMove();
    EXPECT_FALSE(next.GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(first.GetComponent<BoxCollider>()->enabled());
}

TEST(HeroTools, TheRodCutsADoorAndInScenes16And18TheCutEndsTheLevel) {
    struct Case {
        int scene;
        bool cuts, ends;
    };
    // Scene 6 is the case where the rod does nothing: no flag, no sound, and the door stays
    // kinematic.
    const Case cases[] = {{4, true, false}, {13, true, false}, {16, true, true}, {18, true, true}, {6, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        JoystickLevel level;
        level.Play(c.scene);
        level.controller().rodused->SetActive(true);
        GameObject& door = InFront(level, "Cell door");
        level.Press("Rod");
        level.FinishMove();
        EXPECT_EQ(HeroController::isDoorCut, c.cuts);
        // A cut door is handed over to the physics, so it is no longer kinematic. In the scenes
        // that end the level it is switched off as well.
        EXPECT_EQ(!door.GetComponent<Rigidbody>()->isKinematic, c.cuts);
        EXPECT_EQ(level.sounds().Count("cutting"), c.cuts ? 1u : 0u);
        EXPECT_EQ(door.activeSelf(), !c.ends);
        EXPECT_EQ(level.controller().IsSequenceRunning("LevelComplete"), c.ends);
    }
}

TEST(HeroTools, LockedDoorsOpenWithTheKeyOnceEnoughEnemiesAreDead) {
    struct Case {
        int scene;
        const char* door;
        int kills;
        bool opens, ends;
    };
    // Several pairs sit on both sides of a threshold: in scene 9 one kill is too few and two are
    // enough, in scene 21 the step is from 19 to 20, and in scenes 14 and 19 from 14 to 15. The
    // main door of scene 10 opens with no kills at all.
    const Case cases[] = {
        {9, "Locked door", 1, false, false},  {9, "Locked door", 2, true, false},   {4, "Locked door", 2, true, false},
        {21, "Lock door", 19, false, false},  {21, "Lock door", 20, true, true},    {14, "Lock door", 15, true, true},
        {14, "Lock door", 14, false, false},  {11, "Lock door", 5, true, false},    {10, "Main door", 0, true, false},
        {19, "Main door", 15, true, true},    {19, "Main door", 14, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " " << c.door << " kills " << c.kills);
        JoystickLevel level;
        level.Play(c.scene);
        // The count is static and not part of the level object, so each row sets its own value
        // before the key is used.
        HeroController::KilledEnemyCount = c.kills;
        level.controller().keyused->SetActive(true);
        GameObject& door = InFront(level, c.door);
        const glm::quat closed = door.transform().rotation();
        level.Press("Key");
        level.FinishMove();
        EXPECT_EQ(door.GetComponent<DoorRotate>()->enabled(), c.opens);
        // DoorRotate must already have turned the door by the end of the move, so being enabled is
        // not enough.
        EXPECT_EQ(door.transform().rotation() != closed, c.opens);
        EXPECT_EQ(level.sounds().Count("dooropen"), c.opens ? 1u : 0u);
        // Opening a "Locked door" leaves this flag false; the other doors set it. It does not by
        // itself mean the level is over: in scene 11 the flag is set and the level goes on.
        EXPECT_EQ(HeroController::isDoorOpened, c.opens && std::string(c.door) != "Locked door");
        EXPECT_EQ(level.controller().IsSequenceRunning("LevelComplete"), c.ends);
    }
}

TEST(HeroTools, AToolLeavingItsTargetIsDisarmed) {
    JoystickLevel level;
    level.Play(4);
    level.controller().rodused->SetActive(true);
    InFront(level, "Cell door");
    level.Press("Rod");
    level.FinishMove();
    // The Rod press itself arms this capsule, so finding it off shows that something after the
    // press has disarmed it again.
    EXPECT_FALSE(level.controller().rodused->GetComponent<CapsuleCollider>()->enabled());
}

// Each row: the scene, the touched object's tag (or name), and what the hero's contact must do.
struct PickupCase {
    int scene;
    const char* tag;
    const char* flag;  // the flag it sets, or ""
    bool silent;       // destroyed without the pick-up sound
    bool ends;         // starts "LevelComplete"
    // Objects that must be active and inactive after the contact, by the names that Named
    // understands.
    std::vector<const char*> shown, hidden;
};

// The flags are static members, so the pointer stays valid from level to level. Any other name
// gives null, so a flag added to the table needs a line here and in the loop that compares the
// flags.
bool* FlagNamed(const std::string& name) {
    if (name == "isRodpicked") return &HeroController::isRodpicked;
    if (name == "isHammerPicked") return &HeroController::isHammerPicked;
    if (name == "isCashPicked") return &HeroController::isCashPicked;
    return nullptr;
}

Ref<GameObject> Named(JoystickLevel& level, const std::string& n) {
    HeroController& h = level.controller();
    if (n == "rodButton") return level.Button(4);
    if (n == "hammerButton") return level.Button(5);
    if (n == "keyButton") return level.Button(6);
    if (n == "rodused") return h.rodused;
    if (n == "hammerused") return h.hammerused;
    if (n == "keyused") return h.keyused;
    if (n == "spotlightred") return h.spotlightred;
    if (n == "arresteddialouge") return h.arresteddialouge;
    if (n == "newmaindoor") return h.newmaindoor;
    if (n == "btns") return h.btns;
    if (n == "joysticks") return h.joysticks;
    if (n == "map") return h.map;
    if (n == "pasuebtn") return h.pasuebtn;
    if (n == "hero") return &h.gameObject();
    // ADD_FAILURE marks the test as failed without leaving the function, so an empty Ref is still
    // returned.
    ADD_FAILURE() << "no object " << n;
    return {};
}

TEST(HeroPickups, EveryRowOfTheCharacterControllerTable) {
    const std::vector<PickupCase> rows = {
        {3, "Rod", "isRodpicked", false, true, {}, {}},
        {4, "Rod", "isRodpicked", false, false, {"rodButton", "rodused"}, {}},
        {7, "Rod", "isRodpicked", false, false, {"rodButton", "rodused"}, {}},
        {9, "Rod", "isRodpicked", false, false, {"rodButton", "rodused"}, {}},
        {11, "Rod", "isRodpicked", false, false, {"rodButton", "rodused"}, {}},
        {18, "Rod", "isRodpicked", false, false, {"rodButton", "rodused"}, {}},
        {9, "Rod2", "isRodpicked", false, false, {"rodButton", "rodused"}, {"keyButton", "keyused"}},
        {16, "Rod2", "isRodpicked", false, false, {"rodButton", "rodused"}, {"keyButton", "keyused"}},
        {5, "Rod", "isRodpicked", false, false, {"rodButton", "rodused"}, {"hammerButton", "hammerused"}},
        {13, "Rod", "isRodpicked", false, false, {"rodButton", "rodused"}, {"hammerButton", "hammerused"}},
        {5, "Hammer", "isHammerPicked", false, false, {"hammerused", "hammerButton"}, {}},
        {8, "Hammer", "isHammerPicked", false, false, {"hammerused", "hammerButton"}, {}},
        {15, "Hammer", "isHammerPicked", false, false, {"hammerused", "hammerButton"}, {}},
        {19, "Hammer", "isHammerPicked", false, false, {"hammerused", "hammerButton"}, {}},
        {3, "Cash", "isCashPicked", false, true, {}, {"rodused"}},
        {14, "Cash", "isCashPicked", false, true, {}, {"rodused"}},
        {22, "Cash", "isCashPicked", false, true, {}, {"rodused"}},
        {6, "Key", "", false, false, {"keyButton", "keyused"}, {}},
        {7, "Key", "", false, false, {"keyButton", "keyused"}, {"rodButton", "rodused"}},
        {9, "Key", "", false, false, {"keyButton", "keyused"}, {"rodButton", "rodused"}},
        {11, "Key", "", false, false, {"keyButton", "keyused"}, {"rodButton", "rodused", "spotlightred"}},
        {12, "Rod", "isRodpicked", false, true, {"rodused"}, {"hammerused", "hammerButton", "arresteddialouge"}},
        {10, "Hammer", "", false, false, {"hammerButton", "hammerused"}, {"keyButton", "keyused"}},
        {11, "Hammer", "isCashPicked", false, true, {"hammerused"}, {"keyButton", "keyused"}},
        {13, "Hammer", "", false, false, {"hammerButton", "hammerused"}, {"rodButton", "rodused"}},
        {13, "Key", "isCashPicked", false, true, {"keyButton", "keyused"}, {"rodButton", "rodused"}},
        {9, "Key2", "isCashPicked", false, true, {"keyused"}, {"rodButton", "rodused"}},
        {15, "Key", "isCashPicked", false, true, {"keyButton", "keyused"}, {"hammerButton", "hammerused"}},
        {19, "Key", "isCashPicked", false, false, {"keyButton", "keyused"}, {"hammerButton", "hammerused"}},
        {21, "Key", "", true, false, {"keyused", "keyButton"}, {}},
        {22, "name:DP", "", true, false, {"newmaindoor"}, {"hero", "btns", "joysticks", "map", "pasuebtn"}},
        // Tags a scene does not list do nothing.
        {20, "Rod", "", false, false, {}, {}},
        {12, "Key", "", false, false, {}, {}},
    };
    for (const PickupCase& row : rows) {
        SCOPED_TRACE(testing::Message() << "scene " << row.scene << " " << row.tag);
        JoystickLevel level;
        level.Play(row.scene);
        // Everything starts in the opposite of its expected state, so an object the contact does
        // not touch is noticed.
        for (const char* n : row.shown) Named(level, n)->SetActive(false);
        for (const char* n : row.hidden) Named(level, n)->SetActive(true);
        const std::string tag = row.tag;
        // A tag such as "name:DP" means an untagged object with the name DP, because that contact
        // goes by name. Other rows make an object called "Item" with the tag of the row.
        const bool byName = tag.rfind("name:", 0) == 0;
        Ref<GameObject> item = &level.NewThing(byName ? tag.substr(5) : "Item", byName ? "Untagged" : tag, {0, 0, 1.0f});
        // A row that shows, hides or ends something expects the item to be destroyed. The last two
        // rows have none of these, so there the walk runs to its limit and the item must survive.
        const bool taken = !row.shown.empty() || !row.hidden.empty() || row.ends;
        level.WalkUntil([&] { return !item; }, 40);
        EXPECT_EQ(!item, taken);
        EXPECT_EQ(level.sounds().Count("pickup"), taken && !row.silent ? 1u : 0u);
        // All three flags are checked for each row: the named one must be true and the other two
        // false. An empty flag matches none, so all three must then be false.
        for (const char* f : {"isRodpicked", "isHammerPicked", "isCashPicked"})
            EXPECT_EQ(*FlagNamed(f), std::string(row.flag) == f) << f;
        for (const char* n : row.shown) EXPECT_TRUE(Named(level, n)->activeSelf()) << n;
        for (const char* n : row.hidden) EXPECT_FALSE(Named(level, n)->activeSelf()) << n;
        EXPECT_EQ(level.controller().IsSequenceRunning("LevelComplete"), row.ends);
        if (row.scene == 21 && tag == "Key") {
            EXPECT_TRUE(level.HasMaterial(level.controller().keyused, "Yellow"));
        }
    }
}

TEST(HeroPickups, CashEndsAnyLevelWithTheSuccessDialog2_01SecondsLater) {
    for (int scene : {3, 8, 16, 20}) {
        SCOPED_TRACE(scene);
        JoystickLevel level;
        level.Play(scene);
        Ref<GameObject> cash = &level.NewThing("Cash", "Cash", {0, 0, 1.0f});
        level.Stick({0, 1});
        const double f = level.sim.frameTime();
        // Stepping singly stops the walk in the step that takes the cash, which is when the delay
        // starts to count.
        for (int i = 0; i < 40 && cash; ++i) level.sim.Step();
        level.Stick({0, 0});
        ASSERT_FALSE(cash);
        const double seconds = level.RunUntil([&] { return level.successShown(); });
        EXPECT_GE(seconds, 2.01 - 2 * f);
        EXPECT_LE(seconds, 2.01 + 2 * f);
        EXPECT_FALSE(level.controller().btns->activeSelf());
        EXPECT_EQ(Time::timeScale(), 0.0f);
    }
}

}  // namespace

namespace {

// Two goals touched in one step complete the level once, with one reward.
TEST(HeroPickups, TwoGoalsInOneLevelOpenTheSuccessDialogOnce) {
    JoystickLevel level;
    level.Play(13);
    // The two goals lie at equal distances to the left and right of the hero's path, so a straight
    // walk reaches both together.
    Ref<GameObject> cash = &level.NewThing("Cash", "Cash", {-0.35f, 0, 1.0f});
    Ref<GameObject> key = &level.NewThing("Key", "Key", {0.35f, 0, 1.0f});  // both in one step
    level.WalkUntil([&] { return !cash && !key; });
    ASSERT_FALSE(key);
    // Longer than the 2.01 seconds the success dialog takes, so a second completion would have had
    // time to show in the log and in the stored cash.
    level.sim.Advance(3);
    EXPECT_TRUE(level.successShown());
    EXPECT_EQ(level.sim.log().Count("LevelOpen..... = "), 1u);
    EXPECT_EQ(level.sim.store().GetInt("myCash"), 500);
}

// A pause that comes as the level's end begins (before its controls have gone) hides the hero,
// which ends his sequences: the end begins again with the resume and its dialog still comes.
TEST(HeroLevelEnd, APauseAsTheEndBeginsStillEndsTheLevel) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "failed");
        JoystickLevel level;
        level.Play(3);
        if (won) {
            // In scene 3 picking up the rod completes the level, as the first row of the pick-up
            // table states.
            Ref<GameObject> rod = &level.NewThing("Item", "Rod", {0, 0, 1.0f});
            level.WalkUntil([&] { return !rod; }, 40);
        } else {
            HeroController::lifeenemylevel4 = 1;  // the next blow kills the cellmate
            level.PlaceFoe("Cellmate", {0, 0, 1.0f});
            level.Press("punchBtn");
            ASSERT_GE(level.RunUntil([] { return HeroController::lifeenemylevel4 == 0; }, 1), 0);
        }
        // Both branches must arrive here with the end already under way; otherwise the pause below
        // would interrupt nothing.
        ASSERT_TRUE(level.controller().IsSequenceRunning(won ? "LevelComplete" : "LevelFail"));
        level.dialogs().Dia_Paused(true);
        level.sim.Step(10);
        level.dialogs().Btn_Resume();
        // The sequence starts afresh with the resume, so the run has to cover the longer of the
        // two delays, 3.01 seconds for a failure, and not just what was left of it.
        level.RunFor(3.5);
        // Both dialogs are checked, so the wrong ending is caught as well as a missing one.
        EXPECT_EQ(level.successShown(), won);
        EXPECT_EQ(level.failedShown(), !won);
    }
}

}  // namespace
