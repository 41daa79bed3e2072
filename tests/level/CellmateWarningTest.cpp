// Level 1's cellmate takes three blows and dies, which fails the level: the tip says so before
// the first blow, a warning shows after the second, and the failure dialog says why the level was
// lost (beside the death message the rule shows).
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "hero/HeroController.h"
#include "support/Game.h"
#include "levels/Autoplay.h"
#include "support/LevelBot.h"

using namespace engine;
namespace bot = testing_support;

namespace {

std::string TextAt(const char* path) {
    Ref<GameObject> o = GameObject::Find(path);
    return o ? o->GetComponent<TextMesh>()->text : "";
}

TEST(CellmateWarningTest, TheTipWarnsBeforeTheFirstBlowAndAgainAfterTheSecond) {
    testkit::Game game;
    game.Load(3);
    bot::LevelBot player(game.sim, {bot::StrikeCellmate(2), bot::Wait()});
    while (!player.played() && Time::time() < 30) player.Step();
    game.Step(2);
    EXPECT_NE(TextAt("hud/tip").find("punch your cellmate once"), std::string::npos) << TextAt("hud/tip");
    while (player.goal() == 0 && Time::time() < 60) player.Step();
    game.Step(2);
    EXPECT_NE(TextAt("hud/tip").find("one more blow kills your cellmate"), std::string::npos) << TextAt("hud/tip");
}

// A punch thrown from where the hero starts, 4 m from the cellmate, lands on nobody: the tip says
// why rather than leaving the key to look dead (the blows that land above leave the tip alone).
TEST(CellmateWarningTest, ASwingThatFallsShortSaysSo) {
    testkit::Game game;
    game.Load(3);
    bot::LevelBot player(game.sim, {bot::Wait()});
    while (!player.played() && Time::time() < 30) player.Step();
    GameObject::FindWithTag("Player")->GetComponent<game::HeroController>()->punchBtn();
    game.RunFor(0.3);
    EXPECT_EQ(TextAt("hud/tip").find("Too far"), std::string::npos) << "told before the swing was over";
    game.RunFor(0.8);
    EXPECT_NE(TextAt("hud/tip").find("Too far to land it"), std::string::npos) << TextAt("hud/tip");
    EXPECT_FALSE(game::HeroController::isRoommateHit);
}

TEST(CellmateWarningTest, TheFailureDialogSaysTheCellmateWasBeatenToDeath) {
    testkit::Game game;
    const bot::PlayResult result = bot::PlayLevel(game.sim, 3, {bot::StrikeCellmate(3), bot::Wait()});
    ASSERT_EQ(result.end, bot::PlayResult::End::Failed) << result.where;
    game.Step();
    // The rule's own red line stays, inside the dialog as its headline, naming who died.
    ASSERT_TRUE(game.Shown("story/death"));
    EXPECT_EQ(TextAt("story/death"), "Your cellmate is dead");
    EXPECT_EQ(TextAt("dialogs/failed/reason"), "You beat your cellmate to death. Punch him once only.");
    const float headline = GameObject::Find("story/death")->transform().position().y;
    EXPECT_LT(headline, GameObject::Find("dialogs/failed/title")->transform().position().y);
    EXPECT_GT(headline, GameObject::Find("dialogs/failed/reason")->transform().position().y);
}

TEST(CellmateWarningTest, AHeroBeatenDownIsToldSo) {
    testkit::Game game;
    const bot::PlayResult result = bot::PlayLevel(game.sim, 3, {bot::StrikeCellmate(1), bot::Wait()});
    ASSERT_EQ(result.end, bot::PlayResult::End::Failed) << result.where;
    game.Step();
    EXPECT_EQ(TextAt("dialogs/failed/reason"), "The guards beat you down. Fight them one at a time.");
    ASSERT_TRUE(game.Shown("story/death"));  // the same red headline as the cellmate's
    EXPECT_EQ(TextAt("story/death"), "You are dead");
    EXPECT_GT(GameObject::Find("story/death")->transform().position().y,
              GameObject::Find("dialogs/failed/reason")->transform().position().y);
}

TEST(CellmateWarningTest, TimeUpNamesTheGoal) {
    testkit::Game game;
    const bot::PlayResult result = bot::PlayLevel(game.sim, 3, {bot::Wait()});
    ASSERT_EQ(result.end, bot::PlayResult::End::TimesUp) << result.where;
    game.Step();
    EXPECT_EQ(TextAt("dialogs/timesup/reason"), "Time ran out before you reached the rod. Go for it sooner.");
}

}  // namespace
