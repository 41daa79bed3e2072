// The autoplay bot plays the story levels from "play", each by its plan: every level is won within
// its time limit and pays its reward and unlock; the loss rows show each way to lose.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/SavedKeys.h"
#include "engine/ProgressStore.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "level/GameDialogs.h"
#include "support/LevelFixture.h"
#include "level/LevelTimeLimits.h"
#include "level/TimeController.h"
#include "support/StoryLevel.h"
#include "support/StoryPlans.h"
#include "support/Game.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace testing_support {
void PrintTo(const StoryRun& run, std::ostream* os) { *os << run.name; }
}  // namespace testing_support

namespace {

class StoryBotTest : public ::testing::TestWithParam<bot::StoryRun> {};

TEST_P(StoryBotTest, TheBotPlaysTheLevelToItsEnd) {
    const bot::StoryRun& run = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    Time::SetTimeScale(1);
    sim.LoadScene(run.scene);
    TimeController::isTimeOver = false;  // left over from an earlier level in this program
    bot::LevelBot player(sim, run.plan);

    const double limit = kLevelTimeLimits[run.scene];
    Ref<GameDialogs> dialogs = GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>();
    auto ended = [&] {
        return dialogs->success->activeSelf() || dialogs->failed->activeSelf() || dialogs->timesup->activeSelf();
    };
    while (!ended() && (!player.played() || Time::time() - player.playedAt() < limit + 10) && Time::time() < limit + 60)
        player.Step();
    ASSERT_TRUE(player.played());
    const double took = Time::time() - player.playedAt();
    const std::string where = "goal " + std::to_string(player.goal()) + ", kills " +
                              std::to_string(player.kills()) + ", " + std::to_string(took) + " s";

    switch (run.ending) {
        case bot::Ending::Success:
            ASSERT_TRUE(dialogs->success->activeSelf()) << where;
            std::printf("%s: won %.1f s after \"play\" (limit %.0f s)\n", run.name, took, limit);
            EXPECT_LT(took, limit);
            EXPECT_EQ(sim.store().GetInt("myCash", 0), SavedKeys::kSuccessCash);
            EXPECT_GE(sim.store().GetInt("LevelOpen", 0), run.scene - 1);
            break;
        case bot::Ending::TimesUp:
            ASSERT_TRUE(dialogs->timesup->activeSelf()) << where;
            EXPECT_NEAR(took, limit, 2.0);
            break;
        case bot::Ending::Failed:
            ASSERT_TRUE(dialogs->failed->activeSelf()) << where;
            EXPECT_LT(took, limit);
            break;
    }
    if (run.ending != bot::Ending::Success) {
        EXPECT_EQ(sim.store().GetInt("myCash", 0), 0);
    }
}

const auto kRunName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Levels, StoryBotTest, ::testing::ValuesIn(bot::StoryRuns()), kRunName);

}  // namespace
