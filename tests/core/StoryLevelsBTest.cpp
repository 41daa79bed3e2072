#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/BuildOrder.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawner2.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "hero/HeroController.h"
#include "level/GameDialogs.h"
#include "support/LevelFixture.h"
#include "level/TimeController.h"
#include "support/LevelBot.h"
#include "support/StoryLevel.h"
#include "support/Game.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

using HeroRef = Ref<GameObject> HeroController::*;

// An object the scene's rules look for: through one of the hero's references, or (no reference)
// as an active object of that name.
struct Needed {
    HeroRef reference;
    std::string name, tag;
    bool activeAtStart;
};

struct StoryLevel {
    int scene;
    std::vector<Needed> objects;
    int killsNeeded;  // the kill count the level's goal waits for
    bool keyInHand = false;  // its locked door opens only to the key, which no pickup gives
};

void PrintTo(const StoryLevel& level, std::ostream* os) { *os << "scene " << level.scene; }

const std::vector<StoryLevel> kLevels = {
    {14, {{nullptr, "Room 111 door", "MDoor3", true}}, 15, true},
    {16,
     {{&HeroController::rod, "Rod", "Rod2", false},
      {&HeroController::door, "Cell 900 door", "Door", true},
      {nullptr, "Block door", "MDoor2", true}},
     15,
     true},
    {17, {{&HeroController::notes, "Cash", "Cash", false}}, 20},
    {18, {{&HeroController::rod, "Rod", "Rod", false}, {&HeroController::door, "Room 1000 door", "Door", true}}, 15},
};

class StoryLevelsBTest : public testing::TestWithParam<StoryLevel> {};

// Each level loads through the build order, starts on "play" with the hero, the countdown from the
// scene's limit and foes enough for its goal, holds what its rules act on, and shows its hidden
// goal once enough foes are down.
TEST_P(StoryLevelsBTest, StartsOnPlayWithWhatItsRulesNeed) {
    const StoryLevel& level = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, level.scene)) << "the mission dialog never offered \"play\"";

    Ref<GameObject> player = GameObject::Find("Player");
    ASSERT_TRUE(player) << "the hero did not show on \"play\"";
    HeroController& hero = *player->GetComponent<HeroController>();
    for (const Needed& needed : level.objects) {
        SCOPED_TRACE(needed.name);
        Ref<GameObject> object = needed.reference ? hero.*needed.reference : GameObject::Find(needed.name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->name(), needed.name);
        EXPECT_EQ(object->tag(), needed.tag);
        EXPECT_EQ(object->activeSelf(), needed.activeAtStart);
    }

    Ref<GameObject> keyButton = GameObject::Find("controllers/Btns/btn_Key");
    EXPECT_EQ(keyButton && keyButton->activeInHierarchy(), level.keyInHand);
    EXPECT_EQ(hero.keyused->activeSelf(), level.keyInHand);

    Ref<GameObject> camera = GameObject::FindWithTag("MainCamera");
    const TimeController& clock = *camera->GetComponent<TimeController>();
    EXPECT_TRUE(clock.enabled());
    EXPECT_EQ(clock.CurrentLimit(), testing_support::SecondsToPlay(level.scene));
    EXPECT_LE(clock.timeToCompleteLevel, testing_support::SecondsToPlay(level.scene));
    EXPECT_GT(clock.timeToCompleteLevel, testing_support::SecondsToPlay(level.scene) - 2.0f);

    int foes = 0;
    for (const char* tag : {"Enemy", "PoliceMan"}) foes += static_cast<int>(GameObject::FindGameObjectsWithTag(tag).size());
    for (WaveSpawner* spawner : {static_cast<WaveSpawner*>(camera->GetComponent<EnemySpawner>().get()),
                                 static_cast<WaveSpawner*>(camera->GetComponent<EnemySpawner2>().get())})
        if (spawner->enabled()) foes += spawner->eneCount;
    EXPECT_GE(foes, level.killsNeeded);

    // The goal's kill count shows what the level keeps hidden.
    HeroController::KilledEnemyCount = level.killsNeeded;
    sim.Step();
    for (const Needed& needed : level.objects) {
        if (needed.reference) {
            EXPECT_TRUE((hero.*needed.reference)->activeSelf()) << needed.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoryLevelsBTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<StoryLevel>& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
