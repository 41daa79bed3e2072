// The time-up dialog's Restart answers a click and Return however the last moments of play went:
// a tool used just before the clock ran out, or just after.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/HouseAdProvider.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "level/TimeController.h"
#include "support/Game.h"
#include "support/StoryPlans.h"

using namespace engine;
namespace bot = testing_support;

namespace {

struct Case {
    const char* name;
    int scene;
    bot::Plan plan;       // played until the clock is near its end
    double keyBefore;     // seconds on the clock when L (the rod) is pressed
    bool byReturn;
    bool houseAdvert = false;  // the game's own full-screen advert shows over the dialog first
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TimesUpRestart : public ::testing::TestWithParam<Case> {};

TEST_P(TimesUpRestart, RestartsTheLevel) {
    const Case& c = GetParam();
    testkit::Game game;
    if (c.houseAdvert) Adverts::Find()->UseProvider(std::make_unique<HouseAdProvider>());
    game.sim.LoadScene(c.scene);
    bot::LevelBot player(game.sim, c.plan);
    auto clock = [&] { return GameObject::FindWithTag("MainCamera")->GetComponent<game::TimeController>()->timeToCompleteLevel; };
    while (!player.played() || clock() > c.keyBefore) player.Step();
    if (c.plan.front().object == "Rod") {
        ASSERT_TRUE(game.Shown("controllers/Btns/stickbtn"));  // L is the rod's
    }
    game.Key(KeyCode::L);
    game.RunUntil([&] { return game.Shown("dialogs/timesup"); }, 20);
    ASSERT_TRUE(game.Shown("dialogs/timesup"));
    game.RunFor(1.0);
    if (c.houseAdvert) {
        EXPECT_EQ(game.logged("HandleInterstitialOpened"), 1u);
        game.Key(KeyCode::Escape);  // closes the advert
        game.RunFor(1.0);
        EXPECT_EQ(game.logged("HandleInterstitialClosed"), 1u);
    }
    const std::size_t loads = game.logged("LoadScene(" + std::to_string(c.scene) + ")");
    if (c.byReturn) game.Key(KeyCode::Return);
    else game.Tap("dialogs/timesup/Button_restart");
    game.Step(3);
    EXPECT_EQ(game.logged("LoadScene(" + std::to_string(c.scene) + ")"), loads + 1);
}

const bot::Plan kWaitInTheCell = {bot::Wait()};
const bot::Plan kRodAtTheDoor = {bot::PickUp("Rod"), bot::WalkTo("Door"), bot::Wait()};

const Case kCases[] = {
    {"level1_click", 3, kWaitInTheCell, 0.3, false},
    {"level1_return", 3, kWaitInTheCell, 0.3, true},
    {"level2_rod_click", 4, kRodAtTheDoor, 0.3, false},
    {"level2_rod_return", 4, kRodAtTheDoor, 0.3, true},
    {"level2_rod_last_frame_click", 4, kRodAtTheDoor, 0.01, false},
    {"level2_rod_last_frame_return", 4, kRodAtTheDoor, 0.01, true},
    {"level2_rod_advert_click", 4, kRodAtTheDoor, 0.3, false, true},
    {"level2_rod_advert_return", 4, kRodAtTheDoor, 0.3, true, true},
};

INSTANTIATE_TEST_SUITE_P(Moments, TimesUpRestart, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
