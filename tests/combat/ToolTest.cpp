/*
 * Drives the hero's rod, hammer and key against doors, walls and locks, and walks him into pickups
 * that change which tools and item watchers are active. Tool tests place a target, step once so
 * that it is sensed, press a button and look on both sides of each delay. Doors and walls need two
 * strikes, and the second must wait until the button has returned. Pickups are recognised by
 * object name and scene number, so the strings given to Box matter as much as the positions.
 */
#include <gtest/gtest.h>

#include "combat/RosterLevel.h"

using namespace roster_testing;

namespace {

struct ToolTest : ::testing::Test, RosterFixture {
    GameObject& Box(const char* name, const char* tag, glm::vec3 at, float size = 0.6f) {
        GameObject& o = sim.scene().CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {size, 1.8f, size};
        box.center = {0, 0.9f, 0};
        return o;
    }
    void LoadQuiet(int scene) {
        Load(scene);
        QuietEnemies();
    }
    // The hero walks into a pickup: a real controller move that touches it.
    void WalkInto(GameObject& pickup) {
        // The default box then begins at z = 0.6. The hero's step covers 0.3 and the width of his
        // controller closes the rest.
        Place(pickup, {0, 0, 0.9f});
        hero().GetComponent<CharacterController>()->Move({0, 0, 0.3f});
        // Returns the hero to the origin, so the next pickup is met at the same distance.
        Place(hero().gameObject(), {0, 0, 0});
    }
};

TEST_F(ToolTest, TwoRodStrikesFellTheDoor041SecondsAfterTheSecond) {
    LoadQuiet(7);
    GameObject& door = Box("Door", "Door", {0, 0, 1.5f});
    sim.Step();
    hero().stickButton();
    EXPECT_EQ(heroattack::doorfall, 1);
    EXPECT_TRUE(hero().sparkclone);
    EXPECT_FALSE(shown(hero().stickbtn));
    // By now the button is back; the second strike has to be a new press.
    StepSeconds(0.63);
    EXPECT_TRUE(shown(hero().stickbtn));
    hero().stickButton();
    EXPECT_EQ(heroattack::doorfall, 2);
    // The strike count is cleared almost at once, long before the door falls, so a zero here does
    // not mean that it has fallen.
    StepSeconds(0.02);
    EXPECT_EQ(heroattack::doorfall, 0);
    // Reaches 0.38 seconds after the second press, when the door must still have no body; the next
    // 0.05 passes 0.41.
    StepSeconds(0.36);
    EXPECT_FALSE(door.GetComponent<Rigidbody>());
    StepSeconds(0.05);
    EXPECT_TRUE(door.GetComponent<Rigidbody>());
    StepSeconds(0.5);
    EXPECT_GT(door.transform().position().z, 1.5f);  // pushed along the hero's forward
}

TEST_F(ToolTest, AHammerPressWithNoWallReturnsItsButtonAfter041Seconds) {
    LoadQuiet(7);
    hero().HammerButton();
    EXPECT_FALSE(shown(hero().hammerbtn));
    sim.Step();
    EXPECT_TRUE(hero().GetComponent<Animation>()->IsPlaying("punch"));
    StepSeconds(0.37);
    EXPECT_FALSE(shown(hero().hammerbtn));
    StepSeconds(0.05);
    EXPECT_TRUE(shown(hero().hammerbtn));
    // Without a wall no damage is counted, yet the press itself still advances hammercounter.
    EXPECT_EQ(heroattack::wallfall, 0);
    EXPECT_EQ(heroattack::hammercounter, 1);
}

TEST_F(ToolTest, TwoHammerBlowsBurstAWallInScene8AndWakeTheHammerItem) {
    LoadQuiet(8);
    GameObject& wall = Box("Wall", "Wall", {0, 0, 1.5f}, 1.0f);
    for (int i = 0; i < 3; ++i)
        sim.scene().CreateObject("Brick" + std::to_string(i), &wall.transform()).transform().SetLocalPosition({0, 0.5f * i, 0});
    // Switched off beforehand, so that finding it on at the end shows the broken wall woke it.
    mainCamera()->GetComponent<HammerItem>()->SetEnabled(false);
    sim.Step();
    hero().HammerButton();
    StepSeconds(0.45);
    hero().HammerButton();
    EXPECT_EQ(heroattack::wallfall, 2);
    StepSeconds(0.43);
    EXPECT_TRUE(wall.GetComponent<Rigidbody>());
    for (int i = 0; i < 3; ++i) {
        GameObject& brick = wall.transform().GetChild(i)->gameObject();
        EXPECT_TRUE(brick.GetComponent<Rigidbody>());
        // The bricks were created with neither a body nor a collider, so both must have been added
        // by the burst.
        EXPECT_TRUE(brick.GetComponent<BoxCollider>());
    }
    StepSeconds(0.42);
    EXPECT_TRUE(shown(hero().wallbreak));
    EXPECT_EQ(heroattack::wallcounter, 0);
    // About 2.07 seconds after the second press the wallbreak object is hidden again, and only
    // then is the wall counted.
    StepSeconds(1.22);
    EXPECT_FALSE(shown(hero().wallbreak));
    EXPECT_EQ(heroattack::wallcounter, 1);
    EXPECT_TRUE(mainCamera()->GetComponent<HammerItem>()->enabled());
}

TEST_F(ToolTest, AKeyTurnSwingsTheLock50DegreesAfter021Seconds) {
    LoadQuiet(10);
    GameObject& lock = Box("Lock", "DoorKey", {0, 0, 1.5f});
    sim.Step();
    hero().KeyButton();
    EXPECT_EQ(heroattack::unlock, 1);
    StepSeconds(0.02);
    EXPECT_EQ(heroattack::unlock, 0);
    // At 0.19 seconds the lock has not moved, although unlock was cleared long before; by 0.23 it
    // has turned the full 50 degrees.
    StepSeconds(0.17);
    EXPECT_NEAR(lock.transform().eulerAngles().y, 0.0f, 1e-3f);
    StepSeconds(0.04);
    EXPECT_NEAR(lock.transform().eulerAngles().y, 50.0f, 1e-3f);
}

TEST_F(ToolTest, Scene9HandsTheWatchBetweenRodItemAndKeyItem) {
    LoadQuiet(9);
    RodItem& rod = *mainCamera()->GetComponent<RodItem>();
    KeyItem& key = *mainCamera()->GetComponent<KeyItem>();
    // Created far off at z = 5, out of the hero's way until WalkInto brings it to him.
    GameObject& keyPickup = Box("Key", "Untagged", {0, 0, 5});
    WalkInto(keyPickup);
    EXPECT_TRUE(rod.enabled());
    EXPECT_FALSE(key.enabled());
    EXPECT_FALSE(keyPickup.activeSelf());
    EXPECT_TRUE(shown(hero().Key));
    EXPECT_FALSE(shown(hero().stick));
    // The name, not the tag, tells this pickup from the key, and taking it reverses both switches
    // made above.
    GameObject& rod2 = Box("Rod 2", "Untagged", {0, 0, 5});
    WalkInto(rod2);
    EXPECT_FALSE(rod.enabled());
    EXPECT_TRUE(key.enabled());
    EXPECT_FALSE(shown(hero().keybtn));
    EXPECT_TRUE(shown(hero().stickbtn));
}

TEST_F(ToolTest, PickupNamesAreComparedExactlyPerScene) {
    LoadQuiet(4);
    CashItem& cash = *mainCamera()->GetComponent<CashItem>();
    // Differs from the accepted name only in its capital letter, so it must stay in place and
    // leave the watcher on.
    GameObject& wrongCase = Box("Cash", "Untagged", {0, 0, 5});
    WalkInto(wrongCase);
    EXPECT_TRUE(wrongCase.activeSelf());
    EXPECT_TRUE(cash.enabled());
    GameObject& rodPickup = Box("Rod", "Untagged", {0, 0, 5});
    // Hidden by hand, so its return can only come from picking up the rod.
    hero().stickbtn->SetActive(false);
    WalkInto(rodPickup);
    EXPECT_FALSE(rodPickup.activeSelf());
    EXPECT_TRUE(mainCamera()->GetComponent<RodItem>()->enabled());  // scene 4 leaves it on
    EXPECT_TRUE(shown(hero().stickbtn));
    GameObject& cashPickup = Box("cash", "Untagged", {0, 0, 5});
    WalkInto(cashPickup);
    EXPECT_FALSE(cash.enabled());
    // Taking the cash also starts the sequence that ends the level.
    EXPECT_TRUE(hero().IsSequenceRunning("lvlcomplete"));
}

}  // namespace

// What the check found is what falls: a target that leaves the front ray during the knock's wait
// still bursts, the placeholder never gets a body, and the hammer button comes back.
TEST_F(ToolTest, AWallThatLeavesTheRayDuringTheWaitStillBurstsAndTheButtonReturns) {
    LoadQuiet(7);
    GameObject& wall = Box("Wall", "Wall", {0, 0, 1.5f}, 1.0f);
    for (int i = 0; i < 3; ++i) sim.scene().CreateObject("Brick" + std::to_string(i), &wall.transform());
    sim.Step();
    hero().HammerButton();
    StepSeconds(0.45);
    hero().HammerButton();
    StepSeconds(0.05);  // past the check
    // Far beyond the hero's reach, so the next step drops the wall from the sensed field while the
    // knock is still waiting.
    Place(wall, {0, 0, 8});
    sim.Step();
    ASSERT_EQ(hero().Wall, hero().empty);
    StepSeconds(0.4);
    EXPECT_TRUE(wall.GetComponent<Rigidbody>());
    EXPECT_TRUE(wall.transform().GetChild(2)->gameObject().GetComponent<Rigidbody>());
    EXPECT_FALSE(hero().empty->GetComponent<Rigidbody>());
    StepSeconds(2.1);
    EXPECT_TRUE(shown(hero().hammerbtn));
}

TEST_F(ToolTest, ADoorKnockedTwiceKeepsOneRigidBody) {
    LoadQuiet(7);
    GameObject& door = Box("Door", "Door", {0, 0, 1.5f});
    sim.Step();
    for (int knock = 0; knock < 2; ++knock) {
        // The first knock pushes the door away, so it is put back within reach before each round.
        Place(door, {0, 0, 1.5f});
        sim.Step();
        hero().stickButton();
        // Outlasts the button's absence, and the 0.45 after the second strike outlasts the 0.41
        // until the fall, so each round completes a whole knock.
        StepSeconds(0.65);
        hero().stickButton();
        StepSeconds(0.45);
    }
    // The second fall meets a door that already has a body and must use that one instead of adding
    // another.
    EXPECT_EQ(door.GetComponents<Rigidbody>().size(), 1u);
}
