#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Simulation.h"
#include "level/LevelTimeLimits.h"
#include "level/TimeController.h"
#include "support/StoryLevel.h"

using namespace engine;
using namespace game;

namespace {

// An object the level's rules act on, by name.
struct Needed {
    std::string name, tag;
    bool activeAtStart;
};

// A counter of `heroattack` raised to a value, and the pickup that this shows.
struct Reveal {
    int* counter;
    int value;
    std::string shown;
    std::vector<std::string> stillHidden;
};

struct RosterLevel {
    int scene;
    std::vector<int> slots;  // the roster slots whose melee members fight from "play"
    std::vector<Needed> objects;
    std::vector<Reveal> reveals;  // in order
};

void PrintTo(const RosterLevel& level, std::ostream* os) { *os << "scene " << level.scene; }

const std::vector<RosterLevel> kLevels = {
    {13,
     {1, 2, 4, 8},
     {{"Gate # 204", "Door", true},
      {"Room 199 wall", "Wall", true},
      {"Key", "Key", true},
      {"Rod", "Rod", false},
      {"Hammer", "Hammer", false},
      {"Main Gate", "", true}},
     {{&heroattack::EnemyCount, 2, "Hammer", {"Rod"}}, {&heroattack::EnemyCount, 3, "Rod", {}}}},
    {15,
     {1, 3, 4, 8, 9, 10, 11},
     {{"Room 111 wall", "Wall", true},
      {"Stair door", "DoorKey", true},
      {"Hammer", "Hammer", false},
      {"Key", "Key", false},
      {"Parapet", "", true}},
     {{&heroattack::EnemyCount, 6, "", {"Hammer"}},
      {&heroattack::EnemyCount, 7, "Hammer", {"Key"}},
      {&heroattack::wallfall, 2, "Key", {}}}},
};

// A root object of the scene by name, shown or hidden (the hero's own children share some names).
GameObject* Named(const std::string& name) {
    for (GameObject* o : CurrentScene()->rootObjects())
        if (o->name() == name) return o;
    return nullptr;
}

// The member component of a roster slot on its enemy, by class name.
const Component* Member(const GameObject& enemy, int slot) {
    const std::string type = slot == 1 ? "attacking" : "attacking" + std::to_string(slot);
    for (const auto& c : enemy.components())
        if (c->typeInfo().name == type) return c.get();
    return nullptr;
}

class RosterLevels1315Test : public testing::TestWithParam<RosterLevel> {};

// Each level starts on "play" with the roster hero, the countdown from the scene's limit, its
// roster enemies fighting in their slots and what its pickup rules act on; raising the counters
// those rules watch shows the level's pickups in turn.
TEST_P(RosterLevels1315Test, StartsOnPlayWithWhatItsRulesNeed) {
    const RosterLevel& level = GetParam();
    Simulation sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(sim, level.scene)) << "the mission dialog never offered \"play\"";

    Ref<GameObject> player = GameObject::Find("Player");
    ASSERT_TRUE(player && player->activeSelf()) << "the hero did not show on \"play\"";
    ASSERT_TRUE(player->GetComponent<heroattack>());
    const TimeController& clock = *GameObject::FindWithTag("MainCamera")->GetComponent<TimeController>();
    EXPECT_TRUE(clock.enabled());
    EXPECT_EQ(clock.CurrentLimit(), kLevelTimeLimits[level.scene]);

    const heroattack& hero = *player->GetComponent<heroattack>();
    for (int slot = 1; slot <= kStruckSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const Ref<GameObject>& enemy = hero.*RosterSlotOf(slot).enemy;
        const bool listed = std::find(level.slots.begin(), level.slots.end(), slot) != level.slots.end();
        ASSERT_EQ(static_cast<bool>(enemy), listed);
        if (!listed) continue;
        EXPECT_EQ(enemy->tag(), "Enemy");
        const Component* member = Member(*enemy, slot);
        ASSERT_NE(member, nullptr);
        EXPECT_TRUE(member->enabled());
    }
    for (const Needed& needed : level.objects) {
        SCOPED_TRACE(needed.name);
        const GameObject* object = Named(needed.name);
        ASSERT_NE(object, nullptr);
        if (!needed.tag.empty()) EXPECT_EQ(object->tag(), needed.tag);
        EXPECT_EQ(object->activeSelf(), needed.activeAtStart);
    }

    for (const Reveal& reveal : level.reveals) {
        SCOPED_TRACE("counter at " + std::to_string(reveal.value));
        *reveal.counter = reveal.value;
        sim.Step(2);
        if (!reveal.shown.empty()) EXPECT_TRUE(Named(reveal.shown)->activeSelf()) << reveal.shown;
        for (const std::string& hidden : reveal.stillHidden) EXPECT_FALSE(Named(hidden)->activeSelf()) << hidden;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RosterLevels1315Test, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<RosterLevel>& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
