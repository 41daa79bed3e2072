/*
 * Starts scenes 7, 8 and 9, one per run, and checks the state right after "play", then what
 * appears as the kill count rises. Each row of kLevels drives one run, and its objects are checked
 * before its reveals, because the reveals change which of them are active. The enemies to expect
 * come from kRosterSetup instead, so that table is held against the built scene. No fight takes
 * place: the test writes the static heroattack::EnemyCount and steps the simulation so that the
 * level reacts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/RosterSetupTable.h"
#include "combat/heroattack.h"
#include "core/ComponentByName.h"
#include "engine/Simulation.h"
#include "level/LevelTimeLimits.h"
#include "level/TimeController.h"
#include "support/StoryLevel.h"

using namespace engine;
using namespace game;

namespace {

struct Needed {
    std::string name, tag;
    bool activeAtStart;
};

// Objects that the kill count shows once it reaches `kills`.
struct Reveal {
    int kills;
    std::vector<std::string> names;
};

struct RosterLevel {
    int scene;
    std::vector<Needed> objects;
    // Applied in order to one running level, so the kill counts must rise: scene 9 goes 2, 3, 5.
    std::vector<Reveal> reveals;
};

// GoogleTest finds this by argument-dependent lookup and names the scene in its output instead of
// dumping the row's bytes.
void PrintTo(const RosterLevel& level, std::ostream* os) { *os << "scene " << level.scene; }

// A root object of the scene by name, shown or not.
GameObject* AnyObject(Simulation& sim, const std::string& name) {
    // Walks the root list because a pickup still hidden at the start must be found too; a child
    // object is not found.
    for (GameObject* o : sim.scene().rootObjects())
        if (o->name() == name) return o;
    return nullptr;
}

// Slot 1 has no number in its class name: slot 1 gives "attacking", slot 3 gives "attacking3".
std::string MemberClass(int slot) { return slot == 1 ? "attacking" : "attacking" + std::to_string(slot); }

const std::vector<RosterLevel> kLevels = {
    {7,
     {{"Cell door", "Door", true}, {"Room # 12 lock", "DoorKey", true}, {"Rod", "Rod", false}, {"Key", "Key", false},
      {"cash", "Cash", false}},
     {{2, {"Rod"}}, {5, {"Key", "cash"}}}},
    {8,
     {{"Hammer", "Hammer", true}, {"Room wall", "Wall", true}, {"Prisoners room wall", "Wall", true}, {"cash", "Cash", false}},
     {{4, {"cash"}}}},
    {9,
     {{"Rod", "Rod", true}, {"Cell door", "Door", true}, {"Gate # 100", "DoorKey", true}, {"Key", "Key", false},
      {"Rod 2", "Rod", false}, {"Room # 101 door", "Door", true}, {"Key 2", "Key", false}},
     {{2, {"Key"}}, {3, {"Rod 2"}}, {5, {"Key 2"}}}},
};

const RosterSetupRow& SetupOf(int scene) {
    for (const RosterSetupRow& row : kRosterSetup)
        if (row.scene == scene) return row;
    // A scene without a row ends the test with an error, rather than passing with no enemies
    // checked.
    throw std::out_of_range("no roster set-up for scene " + std::to_string(scene));
}

class RosterLevels789Test : public testing::TestWithParam<RosterLevel> {};

// Each level starts on "play" with the roster hero, the countdown from the scene's limit, the
// roster enemies its set-up switches on, and the tools' targets and pickups its rules act on; the
// pickups show at the kill counts the item rules name.
TEST_P(RosterLevels789Test, StartsOnPlayWithWhatItsRulesNeed) {
    const RosterLevel& level = GetParam();
    Simulation sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(sim, level.scene)) << "the mission dialog never offered \"play\"";
    ASSERT_FALSE(sim.log().Contains("failed to build"));

    Ref<GameObject> player = GameObject::Find("Player");
    ASSERT_TRUE(player) << "the hero did not show on \"play\"";
    EXPECT_TRUE(player->GetComponent<heroattack>());
    const TimeController& clock = *GameObject::FindWithTag("MainCamera")->GetComponent<TimeController>();
    EXPECT_TRUE(clock.enabled());
    EXPECT_EQ(clock.CurrentLimit(), kLevelTimeLimits[level.scene]);

    for (const RosterSetupEntry& entry : SetupOf(level.scene).entries) {
        SCOPED_TRACE("slot " + std::to_string(entry.slot));
        Ref<GameObject> enemy = GameObject::Find("Enemy" + std::to_string(entry.slot));
        ASSERT_TRUE(enemy);
        EXPECT_EQ(enemy->tag(), "Enemy");
        Ref<Behaviour> member = FindBehaviour(*enemy, MemberClass(entry.slot));
        ASSERT_TRUE(member);
        // Compared with the entry rather than with true, since an entry may also demand that the
        // member is off.
        EXPECT_EQ(member->enabled(), entry.enable);
    }
    for (const Needed& needed : level.objects) {
        SCOPED_TRACE(needed.name);
        GameObject* object = AnyObject(sim, needed.name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->tag(), needed.tag);
        EXPECT_EQ(object->activeSelf(), needed.activeAtStart);
    }

    for (const Reveal& reveal : level.reveals) {
        heroattack::EnemyCount = reveal.kills;
        // The count is only a number until the simulation runs, so the pickups are looked at after
        // stepping.
        sim.Step(2);
        for (const std::string& name : reveal.names) EXPECT_TRUE(AnyObject(sim, name)->activeSelf()) << name << " at " << reveal.kills;
    }
    // Checked last so that it also covers the steps run for the reveals.
    EXPECT_FALSE(sim.log().Contains("null reference"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, RosterLevels789Test, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<RosterLevel>& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
