// The mission dialog of the shipped levels, before "play": the text types at its pace in seconds
// whatever the frame rate; a tap, Space or Return completes it, and Return presses "play" only once
// the text shows in full; Escape (the pad's B) and the phone's back key lead back to the level
// selection.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneFile.h"
#include "level/MissionTexts.h"
#include "levels/LevelFile.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

constexpr int kLevel2 = scenes::kFirstStoryLevel + 1;

std::string Typed(testkit::Game& game) { return game.Get<TextMesh>("dialogs/MD/missionText").text; }

// An idle menu draws ten frames a second: the text still keeps its pace and shows in full soon
// after the dialog comes up, rather than one letter a frame.
TEST(MissionDialog, AtTenFramesASecondTheMissionTypesAtItsPace) {
    testkit::Game game(testkit::GameDesc{.frameTime = 0.1});
    game.Load(kLevel2);
    ASSERT_GE(game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }), 0);
    game.RunFor(0.5);
    EXPECT_EQ(Typed(game), *FindMissionText(kLevel2));
}

// Level 2 as shipped, typed at a pace of its own (the level file's choice) that the dialog outlasts.
TEST(MissionDialog, ReturnCompletesTheTextAndThenPressesPlay) {
    testkit::Game game;
    std::ifstream file("assets/levels/level2.toml");
    std::stringstream text;
    text << file.rdbuf();
    std::string toml = text.str();
    const auto level = toml.find("[level]\n");
    ASSERT_NE(level, std::string::npos);
    toml.insert(level + 8, "typing = 0.2\n");
    game.sim.AddScene(kLevel2, "level2", SceneFromText(ExpandLevelText(toml, "level2.toml", "assets").dump(), "level2.toml"));
    game.Load(kLevel2);
    ASSERT_GE(game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }), 0);
    const std::string mission(*FindMissionText(kLevel2));
    EXPECT_LT(Typed(game).size(), mission.size() / 2);

    game.Key(KeyCode::Return);
    EXPECT_EQ(Typed(game), mission);
    EXPECT_TRUE(game.Shown("dialogs/MD"));
    game.Step();
    game.Key(KeyCode::Return);
    game.Step();
    EXPECT_FALSE(game.Shown("dialogs/MD"));
    EXPECT_TRUE(game.Shown("Player"));
    EXPECT_EQ(Typed(game), mission);
}

// Escape, the dialog's Back button and the phone's back key (only where the game plays the phone's
// part) leave the mission dialog for the level selection.
TEST(MissionDialog, EscapeBackAndThePhonesBackKeyLeadToTheLevelSelection) {
    struct Case {
        const char* how;
        bool android;
        int lands;
    } cases[] = {
        {"Escape", true, scenes::kLevelSelection},
        {"Back", true, scenes::kLevelSelection},
        {"Backspace", true, scenes::kLevelSelection},
        {"Backspace", false, scenes::kFirstStoryLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.android ? "" : " off the phone"));
        testkit::Game game(testkit::GameDesc{.android = c.android});
        game.Load(scenes::kFirstStoryLevel);
        ASSERT_GE(game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }), 0);
        const std::string how = c.how;
        if (how == "Back") game.Tap("dialogs/MD/Button_back");
        else game.Key(how == "Escape" ? KeyCode::Escape : KeyCode::Backspace);
        game.Step(2);
        EXPECT_EQ(game.sceneIndex(), c.lands);
    }
}

}  // namespace
