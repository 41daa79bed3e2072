#include <gtest/gtest.h>

#include "engine/ProgressStore.h"
#include "engine/render/TextMesh.h"
#include "support/LevelFixture.h"

using namespace engine;
using namespace game;
using namespace level_testing;

namespace {

std::string TextOf(const char* path) { return GameObject::Find(path)->GetComponent<TextMesh>()->text; }

// The success dialog says what the level paid and counts the cash up, there and in the HUD, in
// real time while the game stands still behind it.
TEST(SuccessReward, TheDialogShowsTheRewardAndTheCashCountsUp) {
    LevelFixture level;
    level.sim.store().SetInt("myCash", 1000);
    level.Load(3);
    level.dialogs().Dia_Success();
    Time::SetTimeScale(0);
    EXPECT_EQ(TextOf("dialogs/success/reward"), "Reward: 500 cash");
    EXPECT_EQ(TextOf("dialogs/success/cash total"), "Cash: 1000");
    level.sim.Advance(0.6);
    const std::string halfway = TextOf("hud/cash");
    EXPECT_GT(std::stoi(halfway), 1000);
    EXPECT_LT(std::stoi(halfway), 1500);
    level.sim.Advance(1.0);
    EXPECT_EQ(TextOf("dialogs/success/cash total"), "Cash: 1500");
    EXPECT_EQ(TextOf("hud/cash"), "1500");
}

}  // namespace
