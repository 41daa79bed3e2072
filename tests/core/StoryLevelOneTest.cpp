#include <gtest/gtest.h>

#include <cstdio>

#include "core/BuildOrder.h"
#include "engine/ProgressStore.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "hero/HeroController.h"
#include "level/GameDialogs.h"
#include "level/LevelFrame.h"
#include "level/TimeController.h"
#include "support/LevelBot.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

// The bot plays the first story level from the mission dialog's "play" to the success dialog, and
// the level pays its reward and opens the next one.
TEST(StoryLevelOneTest, TheBotWinsWithinTheTimeLimit) {
    Simulation sim;
    level_testing::InstallTestAdverts();
    Time::SetTimeScale(1);
    ASSERT_TRUE(RegisterBuildOrder(sim.engine()).empty());
    sim.LoadScene(scenes::kFirstStoryLevel);
    bot::LevelBot player(sim, {bot::StrikeCellmate(1), bot::Fight(1), bot::PickUp("Rod")});

    Ref<GameDialogs> dialogs = GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>();
    while (!dialogs->success->activeSelf() && !dialogs->failed->activeSelf() && !TimeController::isTimeOver &&
           Time::time() < 200)
        player.Step();
    ASSERT_TRUE(dialogs->success->activeSelf())
        << "goal " << player.goal() << ", kills " << HeroController::KilledEnemyCount << ", time " << Time::time();
    // The way the level is meant to be won: the cellmate struck, a guard down, the rod taken.
    EXPECT_TRUE(HeroController::isRoommateHit);
    EXPECT_GE(HeroController::KilledEnemyCount, 1);
    EXPECT_TRUE(HeroController::isRodpicked);
    ASSERT_TRUE(player.played());
    std::printf("the bot won %.1f s after \"play\"\n", Time::time() - player.playedAt());
    EXPECT_LT(Time::time() - player.playedAt(), 120.0);  // the first level's time limit
    EXPECT_EQ(sim.store().GetInt("myCash", 0), 500);
    EXPECT_GE(sim.store().GetInt("LevelOpen", 0), 2);
}

}  // namespace
