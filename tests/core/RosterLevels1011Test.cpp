// Story levels 8 and 9 (scenes 10 and 11) start on "play" with what their rules act on: the roster
// set-up's members switched as the scene says, the tools, locks, walls and pickups under the names
// and tags the rules look for, hidden or shown as the level begins, and the pickups shown once the
// kill counts and key turns that reveal them are reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CashItem.h"
#include "combat/HammerItem.h"
#include "combat/KeyItem.h"
#include "combat/RodItem.h"
#include "combat/RosterSetupTable.h"
#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "core/ComponentByName.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "hero/animationsControl.h"
#include "level/LevelTimeLimits.h"
#include "level/TimeController.h"
#include "support/StoryLevel.h"

using namespace engine;
using namespace game;

namespace {

using Get = Ref<GameObject> (*)();

template <class T>
T& OnCamera() {
    return *GameObject::FindWithTag("MainCamera")->GetComponent<T>();
}
heroattack& Hero() { return *GameObject::Find("Player")->GetComponent<heroattack>(); }

// An object a rule acts on, reached the way the rule reaches it.
struct Needed {
    const char* what;
    Get get;
    std::string name, tag;
    bool activeAtStart;
};

// A counter reached in play and what it must then show (true) or hide (false).
struct Reveal {
    const char* what;
    int* counter;
    int value;
    Get get;
    bool shown;
};

struct RosterLevel {
    int scene;
    std::vector<Needed> objects;
    std::vector<const char*> toolButtonsAtStart;
    std::vector<Reveal> reveals;  // applied in order
};

void PrintTo(const RosterLevel& level, std::ostream* os) { *os << "scene " << level.scene; }

const std::vector<RosterLevel> kLevels = {
    {10,
     {{"the lock", [] { return GameObject::Find("Room 103 door"); }, "Room 103 door", "DoorKey", true},
      {"the wall", [] { return GameObject::Find("Room 104 wall"); }, "Room 104 wall", "Wall", true},
      {"the key in hand", [] { return Hero().Key; }, "Key", "", true},
      {"the hammer", [] { return OnCamera<HammerItem>().hammer; }, "Hammer", "Hammer", false},
      {"the cash", [] { return OnCamera<CashItem>().cash; }, "cash", "Cash", false},
      {"the red light", [] { return OnCamera<KeyItem>().redspotlight; }, "Red light", "", false},
      {"the alarm", [] { return GameObject::Find("Player")->GetComponent<animationsControl>()->alarm; }, "alarm", "", true},
      {"a dummy", [] { return GameObject::Find("Player")->GetComponent<animationsControl>()->Enemy1fake; }, "Enemy1fake", "", true},
      {"an inmate", [] { return Hero().Enemy5; }, "Enemy5", "Enemy", false},
      {"a guard", [] { return Hero().Enemy4; }, "Enemy4", "Enemy", false},
      {"Room 104's guard", [] { return Hero().Enemy8; }, "Enemy8", "Enemy", true}},
     {"punchBtn", "kickbtn", "keybtn"},
     {{"a key turn lights the red light", &heroattack::unlock, 1, [] { return OnCamera<KeyItem>().redspotlight; }, true},
      {"", &heroattack::unlock, 0, nullptr, true},
      {"four down show the hammer", &heroattack::EnemyCount, 4, [] { return OnCamera<HammerItem>().hammer; }, true},
      {"and put the red light out", &heroattack::EnemyCount, 4, [] { return OnCamera<HammerItem>().redspotlight; }, false},
      {"five down show the cash", &heroattack::EnemyCount, 5, [] { return OnCamera<CashItem>().cash; }, true}}},
    {11,
     {{"the block door", [] { return GameObject::Find("Block door"); }, "Block door", "Door", true},
      {"the lock", [] { return GameObject::Find("Room 204 door"); }, "Room 204 door", "DoorKey", true},
      {"the rod", [] { return OnCamera<RodItem>().rod; }, "Rod", "Rod", false},
      {"the key", [] { return OnCamera<KeyItem>().key; }, "Key", "Key", false},
      {"the red light", [] { return OnCamera<KeyItem>().redspotlight; }, "Red light", "", true},
      {"the hammer", [] { return OnCamera<HammerItem>().hammer; }, "Hammer", "Hammer", false},
      {"the inmate the hammer's rules wake", [] { return OnCamera<HammerItem>().cellmate; }, "Enemy5", "Enemy", true}},
     {"punchBtn", "kickbtn"},
     {{"three down show the rod", &heroattack::EnemyCount, 3, [] { return OnCamera<RodItem>().rod; }, true},
      {"five down show the key", &heroattack::EnemyCount, 5, [] { return OnCamera<KeyItem>().key; }, true},
      {"and put the red light out", &heroattack::EnemyCount, 5, [] { return OnCamera<KeyItem>().redspotlight; }, false},
      {"six down show the hammer", &heroattack::EnemyCount, 6, [] { return OnCamera<HammerItem>().hammer; }, true}}},
};

class RosterLevels1011Test : public testing::TestWithParam<RosterLevel> {};

TEST_P(RosterLevels1011Test, StartsOnPlayWithWhatItsRulesNeed) {
    const RosterLevel& level = GetParam();
    Simulation sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(sim, level.scene)) << "the mission dialog never offered \"play\"";
    ASSERT_FALSE(sim.log().Contains("failed to build"));
    ASSERT_TRUE(GameObject::Find("Player")) << "the hero did not show on \"play\"";

    const TimeController& clock = OnCamera<TimeController>();
    EXPECT_TRUE(clock.enabled());
    EXPECT_EQ(clock.CurrentLimit(), kLevelTimeLimits[level.scene]);

    // Every slot the scene's set-up switches has its enemy, with the member switched as it says.
    for (const RosterSetupRow& row : kRosterSetup) {
        if (row.scene != level.scene) continue;
        for (const RosterSetupEntry& e : row.entries) {
            Ref<GameObject> enemy = Hero().*RosterSlotOf(e.slot).enemy;
            ASSERT_TRUE(enemy) << "slot " << e.slot;
            const std::string member = e.slot == 1 ? "attacking" : "attacking" + std::to_string(e.slot);
            EXPECT_EQ(FindBehaviour(*enemy, member)->enabled(), e.enable) << "slot " << e.slot;
        }
    }

    for (const Needed& needed : level.objects) {
        SCOPED_TRACE(needed.what);
        Ref<GameObject> object = needed.get();
        ASSERT_TRUE(object);
        EXPECT_EQ(object->name(), needed.name);
        if (!needed.tag.empty()) EXPECT_EQ(object->tag(), needed.tag);
        EXPECT_EQ(object->activeSelf(), needed.activeAtStart);
    }
    for (const char* name : {"punchBtn", "kickbtn", "stickbtn", "hammerbtn", "keybtn"}) {
        const bool shown = std::find(level.toolButtonsAtStart.begin(), level.toolButtonsAtStart.end(),
                                     std::string_view(name)) != level.toolButtonsAtStart.end();
        EXPECT_EQ(static_cast<bool>(GameObject::Find(std::string("controllers/Btns/") + name)), shown) << name;
    }

    for (const Reveal& r : level.reveals) {
        SCOPED_TRACE(r.what);
        *r.counter = r.value;
        sim.Step();
        if (r.get) EXPECT_EQ(r.get()->activeSelf(), r.shown);
    }
    EXPECT_FALSE(sim.log().Contains("null reference"));
}

// The alarm of scene 10: the hero steps into the hall, the alarm sounds, the inmates and guards
// come out and the dummies that stood in for them go.
TEST(RosterLevels1011Test, TheHallAlarmBringsOutTheInmatesAndGuards) {
    Simulation sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(sim, 10));
    animationsControl& control = *GameObject::Find("Player")->GetComponent<animationsControl>();
    GameObject::Find("Player")->transform().SetPosition(control.alarm->transform().position() - glm::vec3(0, 1, 0));
    sim.Step(5);
    EXPECT_TRUE(animationsControl::alarmOn);
    EXPECT_TRUE(control.warningsound->activeSelf());
    for (int slot = 2; slot <= 7; ++slot) EXPECT_TRUE((Hero().*RosterSlotOf(slot).enemy)->activeSelf()) << slot;
    for (Ref<GameObject> dummy : {control.Enemy1fake, control.Enemy2fake, control.Enemy3fake}) EXPECT_FALSE(dummy->activeSelf());
    EXPECT_FALSE(control.alarm->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Scenes, RosterLevels1011Test, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<RosterLevel>& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
