// The mission's goal marker follows each story level as the autoplay bot wins it: every object
// the bot's plan takes, opens or strikes to win is marked before the bot deals with it, in the
// plan's order, and the last one marked is the one that ends the level.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/GoalPointer.h"
#include "level/LevelGoals.h"
#include "level/LevelTips.h"
#include "support/Game.h"
#include "support/LevelBot.h"
#include "support/StoryPlans.h"

using namespace engine;
namespace bot = testing_support;

namespace {

bool Marked(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// The plan's objects that are goals of the level's table: what the marker must show, in order.
std::vector<std::string> GoalsOfPlan(const bot::StoryRun& run) {
    std::vector<std::string> goals;
    for (const bot::Goal& g : run.plan) {
        const std::string name = g.act == bot::Goal::Act::StrikeCellmate ? "Cellmate" : g.object;
        for (const game::GoalStep& step : game::LevelGoals::StepsOf(run.scene))
            if (!name.empty() && step.names.front() == name) goals.push_back(name);
    }
    return goals;
}

bool WonByKills(int scene) {
    const auto& steps = game::LevelGoals::StepsOf(scene);
    return steps.size() == 1 && steps.front().until == game::GoalStep::Until::Won;
}

std::size_t FoeCount() {
    return GameObject::FindGameObjectsWithTag("Enemy").size() + GameObject::FindGameObjectsWithTag("PoliceMan").size();
}

// The foe the hero is to beat next: the nearest one.
Ref<GameObject> NearestFoe(glm::vec3 hero) {
    Ref<GameObject> nearest;
    for (const char* tag : {"Enemy", "PoliceMan"})
        for (const Ref<GameObject>& foe : GameObject::FindGameObjectsWithTag(tag))
            if (!nearest || glm::length(foe->transform().position() - hero) < glm::length(nearest->transform().position() - hero))
                nearest = foe;
    return nearest;
}

class LevelGoalsTest : public ::testing::TestWithParam<bot::StoryRun> {};

TEST_P(LevelGoalsTest, TheMarkerShowsEachGoalOfTheMissionInTurnUpToTheOneThatWins) {
    const bot::StoryRun& run = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    sim.LoadScene(run.scene);
    bot::LevelBot player(sim, run.plan);
    std::vector<std::string> shown;  // each name as it came to be marked
    int foesMarked = 0;
    std::size_t foesBefore = 0;
    while (!GameObject::Find("dialogs/success") && Time::time() < 300) {
        player.Step();
        const Ref<game::LevelGoals> goals = GameObject::FindObjectOfType<game::LevelGoals>();
        ASSERT_TRUE(goals);
        const std::string now(goals->current());
        if (!now.empty() && (shown.empty() || shown.back() != now)) {
            shown.push_back(now);
        }
        // The foe marked is the nearest one, in each frame in which no foe came or went after
        // the marker chose (one that came in is seen from the next frame on).
        const std::size_t foes = FoeCount();
        if (WonByKills(run.scene) && (now == "Enemy" || now == "PoliceMan") && foes == foesBefore) {
            const glm::vec3 hero = goals->pointer->hero->position();
            EXPECT_LE(glm::length(goals->pointer->goal->position() - hero), glm::length(NearestFoe(hero)->transform().position() - hero) + 0.5f);
            ++foesMarked;
        }
        foesBefore = foes;
    }
    ASSERT_TRUE(GameObject::Find("dialogs/success")) << "the level was not won";
    if (WonByKills(run.scene)) {
        EXPECT_GT(foesMarked, 0) << "no foe was ever marked";
        return;
    }
    const std::vector<std::string> expected = GoalsOfPlan(run);
    ASSERT_FALSE(expected.empty());
    std::string seen;
    for (const std::string& n : shown) seen += n + "; ";
    SCOPED_TRACE("marked: " + seen);
    std::size_t at = 0;
    for (const std::string& name : expected) {
        while (at < shown.size() && shown[at] != name) ++at;
        EXPECT_LT(at, shown.size()) << name << " was never marked (or out of the plan's order)";
    }
    // Stand-ins (the room it will show in) may come last; the thing that wins was marked after every other goal.
    std::string lastGoal;
    for (const std::string& n : shown)
        if (Marked(expected, n)) lastGoal = n;
    EXPECT_EQ(lastGoal, expected.back());
}

// A thing that shows only after some kills has stand-ins (the foes, the room): from the moment the
// level is played there is always something marked.
TEST_P(LevelGoalsTest, SomethingIsMarkedFromTheMomentTheLevelIsPlayed) {
    const bot::StoryRun& run = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    sim.LoadScene(run.scene);
    bot::LevelBot player(sim, {bot::Wait()});
    while ((!player.played() || Time::time() - player.playedAt() < 0.2) && Time::time() < 40) player.Step();
    ASSERT_TRUE(player.played());
    const Ref<game::LevelGoals> goals = GameObject::FindObjectOfType<game::LevelGoals>();
    ASSERT_TRUE(goals);
    EXPECT_FALSE(goals->current().empty()) << "nothing marked at the start";
}

// The pointer says what it points at: the thing, the room it will show in, a foe, the place the
// foes come in by; a numbered door as the missions number it.
TEST(LevelGoalsLabelTest, ThePointerNamesWhatItPointsAtWhenTheLevelIsPlayed) {
    const std::map<int, std::string> labels = {
        {5, "Hammer"},           {6, "Cellmate"},          {7, "Foe"}, {13, "Rod: Gate # 204"},
        {14, "Room # 111 door"}, {18, "Rod: Room # 1000"}, {20, "Foes come"}, {22, "Climb here"}};
    for (const auto& [scene, label] : labels) {
        SCOPED_TRACE(scene);
        testkit::Game game;
        game.sim.LoadScene(scene);
        bot::LevelBot player(game.sim, {bot::Wait()});
        while ((!player.played() || Time::time() - player.playedAt() < 0.2) && Time::time() < 40) player.Step();
        const Ref<game::LevelGoals> goals = GameObject::FindObjectOfType<game::LevelGoals>();
        ASSERT_TRUE(goals && goals->pointer);
        EXPECT_EQ(goals->pointer->label, label);
        EXPECT_EQ(game.Get<engine::TextMesh>("goal pointer").text.substr(0, label.size() + 1), label + "\n");
    }
}

std::vector<bot::StoryRun> Wins() {
    std::vector<bot::StoryRun> wins;
    for (const bot::StoryRun& r : bot::StoryRuns())
        if (r.ending == bot::Ending::Success) wins.push_back(r);
    return wins;
}

// From the win until the result dialog covers it, the HUD says the level is complete and what did
// it, while the controls are already gone.
TEST(LevelWinLineTest, TheHudSaysWhatWonUntilTheResultShows) {
    const std::map<int, std::string> lines = {
        {3, "Level complete\nYou have the rod"}, {4, "Level complete\nRoom # 5 reached"}, {5, "Level complete\nRoom # 9 reached"}};
    for (const bot::StoryRun& run : Wins()) {
        if (!lines.contains(run.scene)) continue;
        SCOPED_TRACE(run.name);
        testkit::Game game;
        game.sim.LoadScene(run.scene);
        bot::LevelBot player(game.sim, run.plan);
        std::string lastTip;
        while (!game.Shown("dialogs/success") && Time::time() < 300) {
            player.Step();
            if (!game.Shown("dialogs/success")) lastTip = game.Shown("hud/tip") ? game.Get<engine::TextMesh>("hud/tip").text : "";
        }
        ASSERT_TRUE(game.Shown("dialogs/success"));
        EXPECT_EQ(lastTip, lines.at(run.scene));
        game.sim.Step(3);
        EXPECT_FALSE(game.Shown("hud/tip"));  // the dialog has it to itself
    }
    EXPECT_EQ(game::LevelTips::WinLine(20), "Level complete\nEvery foe beaten");  // won by kills alone
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGoalsTest, ::testing::ValuesIn(Wins()), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
