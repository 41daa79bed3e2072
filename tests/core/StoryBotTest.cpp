// The autoplay bot plays the story levels from "play", each by its plan: every level is won within
// its time limit and pays its reward and unlock; the loss rows show each way to lose.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/BuildOrder.h"
#include "core/SavedKeys.h"
#include "engine/ProgressStore.h"
#include "engine/Simulation.h"
#include "hero/herohealth.h"
#include "levels/Autoplay.h"
#include "support/StoryPlans.h"
#include "support/Game.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

class StoryBotTest : public ::testing::TestWithParam<bot::StoryRun> {};

TEST_P(StoryBotTest, TheBotPlaysTheLevelToItsEnd) {
    const bot::StoryRun& run = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    const bot::PlayResult result = bot::PlayLevel(sim, run.scene, run.plan);
    ASSERT_TRUE(result.played);

    switch (run.ending) {
        case bot::Ending::Success:
            ASSERT_EQ(result.end, bot::PlayResult::End::Success) << result.where;
            std::printf("%s: won %.1f s after \"play\" (limit %.0f s)\n", run.name, result.took, result.limit);
            EXPECT_LT(result.took, result.limit);
            EXPECT_EQ(sim.store().GetInt("myCash", 0), SavedKeys::kSuccessCash);
            EXPECT_GE(sim.store().GetInt("LevelOpen", 0), run.scene - 1);
            break;
        case bot::Ending::TimesUp:
            ASSERT_EQ(result.end, bot::PlayResult::End::TimesUp) << result.where;
            EXPECT_NEAR(result.took, result.limit, 2.0);
            break;
        case bot::Ending::Failed:
            ASSERT_EQ(result.end, bot::PlayResult::End::Failed) << result.where;
            EXPECT_LT(result.took, result.limit);
            break;
    }
    if (run.ending != bot::Ending::Success) {
        EXPECT_EQ(sim.store().GetInt("myCash", 0), 0);
    }
}

const auto kRunName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Levels, StoryBotTest, ::testing::ValuesIn(bot::StoryRuns()), kRunName);

}  // namespace

namespace {

// Level 1 as a newcomer plays it: he looks round the cell first, punches the cellmate once, stands
// a moment as the guards come, fights them with punches alone, one every second and a half, and
// walks out for the rod. The guards come one at a time, so he wins with most of his health left.
TEST(StoryBotNewcomer, ANewcomerWinsLevelOneWithHealthToSpare) {
    testkit::Game game;
    const bot::PlayResult result =
        bot::PlayLevel(game.sim, 3, {bot::Wait(20), bot::StrikeCellmate(1), bot::Wait(4), bot::Fight(1), bot::PickUp("Rod")}, 1.5);
    ASSERT_EQ(result.end, bot::PlayResult::End::Success) << result.where;
    const float damage = GameObject::FindWithTag("MainCamera")->GetComponent<herohealth>()->lifecount;
    std::printf("level 1, newcomer: won %.1f s after \"play\" with %.1f of 50 damage\n", result.took, damage);
    EXPECT_LT(damage, 10.0f);  // six of the seven lives left, at least
}

}  // namespace
