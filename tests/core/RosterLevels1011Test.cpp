// What story levels 8 and 9 (scenes 10 and 11) hold beyond the roster levels' common checks: the
// officials the scene's set-up leaves passive, the tool in hand, the pickups and lamps their
// counters show and hide in the order play reaches them, and the alarm of scene 10.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/StoryLevel.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

using Get = Ref<GameObject> (*)();

template <class T>
T& OnCamera() {
    return *GameObject::FindWithTag("MainCamera")->GetComponent<T>();
}
heroattack& Hero() { return *GameObject::Find("Player")->GetComponent<heroattack>(); }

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
    std::vector<const char*> toolButtonsAtStart;
    std::vector<Reveal> reveals;  // applied in order
};

void PrintTo(const RosterLevel& level, std::ostream* os) { *os << "scene " << level.scene; }

const std::vector<RosterLevel> kLevels = {
    {10,
     {"punchBtn", "kickbtn", "keybtn"},
     {{"the key is in his hand", &heroattack::unlock, 0, [] { return Hero().Key; }, true},
      {"the red light is out until the key turns", &heroattack::unlock, 0, [] { return OnCamera<KeyItem>().redspotlight; }, false},
      {"a key turn lights the red light", &heroattack::unlock, 1, [] { return OnCamera<KeyItem>().redspotlight; }, true},
      {"", &heroattack::unlock, 0, nullptr, true},
      {"four down show the hammer", &heroattack::EnemyCount, 4, [] { return OnCamera<HammerItem>().hammer; }, true},
      {"and put the red light out", &heroattack::EnemyCount, 4, [] { return OnCamera<HammerItem>().redspotlight; }, false},
      {"five down show the cash", &heroattack::EnemyCount, 5, [] { return OnCamera<CashItem>().cash; }, true}}},
    {11,
     {"punchBtn", "kickbtn"},
     {{"the red light shines from the start", &heroattack::EnemyCount, 0, [] { return OnCamera<KeyItem>().redspotlight; }, true},
      {"three down show the rod", &heroattack::EnemyCount, 3, [] { return OnCamera<RodItem>().rod; }, true},
      {"five down show the key", &heroattack::EnemyCount, 5, [] { return OnCamera<KeyItem>().key; }, true},
      {"and put the red light out", &heroattack::EnemyCount, 5, [] { return OnCamera<KeyItem>().redspotlight; }, false},
      {"six down show the hammer", &heroattack::EnemyCount, 6, [] { return OnCamera<HammerItem>().hammer; }, true}}},
};

class RosterLevels1011Test : public testing::TestWithParam<RosterLevel> {};

TEST_P(RosterLevels1011Test, SwitchesShowsAndHidesWhatPlayReaches) {
    const RosterLevel& level = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, level.scene)) << "the mission dialog never offered \"play\"";
    ASSERT_FALSE(sim.log().Contains("failed to build"));
    ASSERT_TRUE(GameObject::Find("Player")) << "the hero did not show on \"play\"";

    // Every slot the scene's set-up switches has its enemy, with the member on or (passive) off.
    for (const RosterSetupRow& row : kRosterSetup) {
        if (row.scene != level.scene) continue;
        for (const RosterSetupEntry& e : row.entries) {
            Ref<GameObject> enemy = Hero().*RosterSlotOf(e.slot).enemy;
            ASSERT_TRUE(enemy) << "slot " << e.slot;
            const std::string member = e.slot == 1 ? "attacking" : "attacking" + std::to_string(e.slot);
            EXPECT_EQ(FindBehaviour(*enemy, member)->enabled(), e.enable) << "slot " << e.slot;
        }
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
        if (r.get) {
            EXPECT_EQ(r.get()->activeSelf(), r.shown);
        }
    }
    EXPECT_FALSE(sim.log().Contains("null reference"));
}

// The alarm of scene 10: the hero steps into the hall, the alarm sounds, the inmates and guards
// come out and the dummies that stood in for them go.
TEST(RosterLevels1011Test, TheHallAlarmBringsOutTheInmatesAndGuards) {
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, 10));
    animationsControl& control = *GameObject::Find("Player")->GetComponent<animationsControl>();
    EXPECT_FALSE(Hero().Enemy2->activeSelf());
    EXPECT_FALSE(animationsControl::alarmOn);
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
