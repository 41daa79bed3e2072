// A run that ends on a halted clock (time's up, a pause) and leaves for the menus: the menus still
// take the player to a level.
#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "engine/Time.h"
#include "support/Game.h"

using namespace engine;

namespace {

TEST(TimeScaleCarry, FromTimesUpThroughTheMenusIntoALevelAgain) {
    testkit::Game game;
    game.Load(game::scenes::kFirstStoryLevel);
    game.RunFor(3);
    ASSERT_TRUE(game.Shown("dialogs/MD/play"));
    game.Tap("dialogs/MD/play");
    game.RunFor(125);  // level 1's clock runs out
    ASSERT_TRUE(game.Shown("dialogs/timesup"));
    EXPECT_EQ(Time::timeScale(), 0.0f);  // the clock stays halted into the menus
    game.Tap("dialogs/timesup/Button_main");
    game.Step(5);
    ASSERT_EQ(game.sceneIndex(), game::scenes::kMainMenu);
    game.Tap("Canvas/play");
    game.Step(60);
    ASSERT_EQ(game.sceneIndex(), game::scenes::kLevelSelection);
    game.Tap("Canvas/level1");
    game.Step(10);
    EXPECT_EQ(game.sceneIndex(), game::scenes::kFirstStoryLevel);
}

}  // namespace
