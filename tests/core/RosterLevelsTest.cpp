// The roster story levels start on "play" with what their rules need: the roster hero, an enemy
// with its melee member switched on for every slot the scene's set-up switches on, every pickup
// the scene's contact rules name, the objects its tools act on, the countdown from the scene's
// limit, and what the level keeps hidden shown once enough enemies are down.
//
// A roster level is added as a row of kLevels: its scene, the objects its plan needs (name, tag,
// shown at the start), and the kill count with the objects it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/PickupContactTable.h"
#include "combat/RosterSetupTable.h"
#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "core/ComponentByName.h"
#include "engine/Simulation.h"
#include "level/TimeController.h"
#include "support/StoryLevel.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

struct Needed {
    std::string name, tag;
    bool shownAtStart;
};

struct RosterLevel {
    int scene;
    std::vector<Needed> objects;
    int revealKills;                    // the kill count at which the level shows ...
    std::vector<std::string> revealed;  // ... these objects
};

void PrintTo(const RosterLevel& level, std::ostream* os) { *os << "scene " << level.scene; }

const std::vector<RosterLevel> kLevels = {
    {4, {{"Rod", "Rod", true}, {"Door", "Door", true}, {"cash", "Cash", false}}, 3, {"cash"}},
    {5,
     {{"Hammer", "Hammer", true},
      {"Breakable wall", "Wall", true},
      {"Rod", "Rod", false},
      {"Door", "Door", true},
      {"cash", "Cash", false}},
     3,
     {"Rod", "cash"}},
    {7,
     {{"Cell door", "Door", true}, {"Room # 12 lock", "DoorKey", true}, {"Rod", "Rod", false}, {"Key", "Key", false},
      {"cash", "Cash", false}},
     5,
     {"Key", "cash"}},
    {8,
     {{"Hammer", "Hammer", true}, {"Room wall", "Wall", true}, {"Prisoners room wall", "Wall", true}, {"cash", "Cash", false}},
     4,
     {"cash"}},
    {9,
     {{"Rod", "Rod", true},
      {"Cell door", "Door", true},
      {"Gate # 100", "DoorKey", true},
      {"Key", "Key", false},
      {"Rod 2", "Rod", false},
      {"Room # 101 door", "Door", true},
      {"Key 2", "Key", false}},
     5,
     {"Key 2"}},
    {10,
     {{"Room 103 door", "DoorKey", true}, {"Room 104 wall", "Wall", true}, {"Hammer", "Hammer", false}, {"cash", "Cash", false}},
     5,
     {"cash"}},
    {11,
     {{"Block door", "Door", true},
      {"Room 204 door", "DoorKey", true},
      {"Rod", "Rod", false},
      {"Key", "Key", false},
      {"Hammer", "Hammer", false}},
     6,
     {"Hammer"}},
    {13,
     {{"Gate # 204", "Door", true},
      {"Room 199 wall", "Wall", true},
      {"Key", "Key", true},
      {"Rod", "Rod", false},
      {"Hammer", "Hammer", false}},
     3,
     {"Rod", "Hammer"}},
    {15,
     {{"Room 111 wall", "Wall", true}, {"Stair door", "DoorKey", true}, {"Hammer", "Hammer", false}, {"Key", "Key", false}},
     7,
     {"Hammer"}},
};

// A level object of that name that something can touch or strike (it has a collider), shown or not:
// the HUD's counters share some of the pickups' names.
GameObject* LevelObject(Simulation& sim, const std::string& name) {
    for (auto& o : sim.scene().objects())
        if (o->name() == name && o->GetComponent<Collider>()) return o.get();
    return nullptr;
}

std::string MemberClass(int slot) { return slot == 1 ? "attacking" : "attacking" + std::to_string(slot); }

class RosterLevelsTest : public testing::TestWithParam<RosterLevel> {};

TEST_P(RosterLevelsTest, StartsOnPlayWithWhatItsRulesNeed) {
    const RosterLevel& level = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, level.scene)) << "the mission dialog never offered \"play\"";
    ASSERT_FALSE(sim.log().Contains("failed to build"));

    Ref<GameObject> player = GameObject::Find("Player");
    ASSERT_TRUE(player) << "the hero did not show on \"play\"";
    ASSERT_TRUE(player->GetComponent<heroattack>());

    for (const RosterSetupRow& row : kRosterSetup) {
        if (row.scene != level.scene) continue;
        for (const RosterSetupEntry& entry : row.entries) {
            if (!entry.enable) continue;
            SCOPED_TRACE("slot " + std::to_string(entry.slot));
            // Through the hero's slot reference: an enemy the alarm brings in is hidden at the start.
            Ref<GameObject> enemy = player->GetComponent<heroattack>().get()->*RosterSlotOf(entry.slot).enemy;
            ASSERT_TRUE(enemy);
            EXPECT_EQ(enemy->tag(), "Enemy");
            Ref<Behaviour> member = FindBehaviour(*enemy, MemberClass(entry.slot));
            ASSERT_TRUE(member);
            EXPECT_TRUE(member->enabled());
        }
    }
    for (const PickupRow& row : kPickupRows) {
        if (row.scene == level.scene) {
            EXPECT_TRUE(LevelObject(sim, std::string(row.name))) << row.name;
        }
    }
    for (const Needed& needed : level.objects) {
        SCOPED_TRACE(needed.name);
        GameObject* object = LevelObject(sim, needed.name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->tag(), needed.tag);
        EXPECT_EQ(object->activeSelf(), needed.shownAtStart);
    }

    const TimeController& clock = *GameObject::FindWithTag("MainCamera")->GetComponent<TimeController>();
    EXPECT_TRUE(clock.enabled());
    EXPECT_EQ(clock.CurrentLimit(), testing_support::SecondsToPlay(level.scene));

    heroattack::EnemyCount = level.revealKills;
    sim.Step();
    for (const std::string& name : level.revealed) {
        GameObject* object = LevelObject(sim, name);
        ASSERT_TRUE(object) << name;
        EXPECT_TRUE(object->activeSelf()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RosterLevelsTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<RosterLevel>& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
