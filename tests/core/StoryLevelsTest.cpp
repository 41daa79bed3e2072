// The autoplay bot plays the joystick story levels from "play", each by its plan: every level is
// won within its time limit and pays its reward and unlock; the loss rows show each way to lose.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/BuildOrder.h"
#include "engine/ProgressStore.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "hero/HeroController.h"
#include "level/GameDialogs.h"
#include "level/LevelFrame.h"
#include "level/LevelTimeLimits.h"
#include "support/LevelBot.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

enum class Ending { Success, TimesUp, Failed };

struct LevelRow {
    const char* name;
    int scene;
    bot::Plan plan;
    Ending ending = Ending::Success;
};

void PrintTo(const LevelRow& row, std::ostream* os) { *os << row.name; }

// One row per level (and per way to lose); a level is added by adding its row.
const LevelRow kLevels[] = {
    {"scene3", 3, {bot::StrikeCellmate(1), bot::Fight(1), bot::PickUp("Rod")}},
    {"scene6", 6, {bot::StrikeCellmate(1), bot::Fight(2), bot::PickUp("Key"), bot::Use("Key", "Room 10 door"),
                   bot::Fight(6), bot::PickUp("Cash")}},
    {"scene12", 12, {bot::Use("WallBreak", "Room wall"), bot::Use("WallBreak", "Next room wall"), bot::Fight(10),
                     bot::PickUp("Rod")}},
    // Losses of the joystick set-up: the time runs out, and the damage meter fills.
    {"scene3_time_runs_out", 3, {bot::Wait()}, Ending::TimesUp},
    {"scene3_beaten_down", 3, {bot::StrikeCellmate(1), bot::Wait()}, Ending::Failed},
};

class StoryLevelsTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(StoryLevelsTest, TheBotPlaysTheLevelToItsEnd) {
    const LevelRow& row = GetParam();
    Simulation sim;
    level_testing::InstallTestAdverts();
    Time::SetTimeScale(1);
    ASSERT_TRUE(RegisterBuildOrder(sim.engine()).empty());
    sim.LoadScene(row.scene);
    bot::LevelBot player(sim, row.plan);

    const double limit = kLevelTimeLimits[row.scene];
    Ref<GameDialogs> dialogs = GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>();
    auto ended = [&] {
        return dialogs->success->activeSelf() || dialogs->failed->activeSelf() || dialogs->timesup->activeSelf();
    };
    while (!ended() && (!player.played() || Time::time() - player.playedAt() < limit + 10)) player.Step();
    ASSERT_TRUE(player.played());
    const double took = Time::time() - player.playedAt();
    const std::string where = "goal " + std::to_string(player.goal()) + ", kills " +
                              std::to_string(HeroController::KilledEnemyCount) + ", " + std::to_string(took) + " s";

    switch (row.ending) {
        case Ending::Success:
            ASSERT_TRUE(dialogs->success->activeSelf()) << where;
            std::printf("%s: won %.1f s after \"play\" (limit %.0f s)\n", row.name, took, limit);
            EXPECT_LT(took, limit);
            EXPECT_EQ(sim.store().GetInt("myCash", 0), 500);
            EXPECT_GE(sim.store().GetInt("LevelOpen", 0), row.scene - 1);
            break;
        case Ending::TimesUp:
            ASSERT_TRUE(dialogs->timesup->activeSelf()) << where;
            EXPECT_NEAR(took, limit, 2.0);
            break;
        case Ending::Failed:
            ASSERT_TRUE(dialogs->failed->activeSelf()) << where;
            EXPECT_LT(took, limit);
            break;
    }
    if (row.ending != Ending::Success) {
        EXPECT_EQ(sim.store().GetInt("myCash", 0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(JoystickLevels, StoryLevelsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
