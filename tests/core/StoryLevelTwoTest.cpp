#include <gtest/gtest.h>

#include <cstdio>

#include "combat/heroattack.h"
#include "core/BuildOrder.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "level/GameDialogs.h"
#include "level/LevelFrame.h"
#include "level/LevelTimeLimits.h"
#include "level/TimeController.h"
#include "support/RosterBot.h"

using namespace engine;
using namespace game;

namespace {

// The bot plays story level 2 from the mission dialog's "play" to the success dialog: the rod
// taken, the cell door cut open, the three officials down, the cash of Room # 5 taken.
TEST(StoryLevelTwoTest, TheBotWinsWithinTheTimeLimit) {
    Simulation sim;
    level_testing::InstallTestAdverts();
    Time::SetTimeScale(1);
    ASSERT_TRUE(RegisterBuildOrder(sim.engine()).empty());
    sim.LoadScene(4);
    ASSERT_FALSE(sim.log().Contains("failed to build"));
    testing_support::RosterBot bot(sim);

    Ref<GameDialogs> dialogs = GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>();
    double playedAt = -1;
    while (!dialogs->success->activeSelf() && !dialogs->failed->activeSelf() && !TimeController::isTimeOver &&
           Time::time() < 200) {
        bot.Step();
        if (playedAt < 0 && bot.phase() != testing_support::RosterBot::Phase::WaitForMission) playedAt = Time::time();
    }
    ASSERT_TRUE(dialogs->success->activeSelf())
        << "phase " << static_cast<int>(bot.phase()) << ", kills " << heroattack::EnemyCount << ", time " << Time::time();
    EXPECT_EQ(heroattack::EnemyCount, 3);
    EXPECT_TRUE(heroattack::enemykilled1 && heroattack::enemykilled3 && heroattack::enemykilled4);
    std::printf("the bot won %.1f s after \"play\"\n", Time::time() - playedAt);
    EXPECT_LT(Time::time() - playedAt, kLevelTimeLimits[4]);
}

}  // namespace
