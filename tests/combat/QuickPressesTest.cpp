// Fight and tool keys pressed one right after the other in a roster level (scene 4, the rod in
// hand at the cell door): every button comes back once its action is over, also when the pause
// dialog (which hides the hero and so ends his actions) opens and closes while they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "support/Game.h"
#include "support/LevelBot.h"

using namespace engine;
namespace bot = testing_support;

namespace {

struct Presses {
    const char* name;
    std::vector<KeyCode> keys;  // each pressed in one frame and released in the next
};

class QuickPressesTest : public ::testing::TestWithParam<Presses> {};

TEST_P(QuickPressesTest, EveryButtonComesBackOnceTheActionsAreOver) {
    testkit::Game game;
    game.Load(4);
    {
        bot::LevelBot player(game.sim, {bot::PickUp("Rod"), bot::WalkTo("Door")});
        while (player.goal() < player.plan().size() && Time::time() < 60) player.Step();
    }
    ASSERT_TRUE(game.Shown("controllers/Btns/stickbtn")) << "the rod was not picked up";
    for (KeyCode key : GetParam().keys) game.Key(key);
    game.RunFor(3.0);
    for (const char* button : {"punchBtn", "kickbtn", "stickbtn"})
        EXPECT_TRUE(game.Shown(std::string("controllers/Btns/") + button)) << button;
}

INSTANTIATE_TEST_SUITE_P(Keys, QuickPressesTest,
                         ::testing::Values(Presses{"RodThenPunch", {KeyCode::L, KeyCode::J}},
                                           Presses{"PunchThenRod", {KeyCode::J, KeyCode::L}},
                                           Presses{"RodPunchThenPauseAndResume", {KeyCode::L, KeyCode::J, KeyCode::P, KeyCode::P}},
                                           Presses{"PunchThenPauseAndResume", {KeyCode::J, KeyCode::P, KeyCode::P}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
