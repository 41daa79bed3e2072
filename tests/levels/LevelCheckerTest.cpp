// The level checker (cellbreak-level check): every fault of a file with its line and column, the
// faults the scene loader finds at the line of the object, what the rules need of the built scene,
// the hero's way to every pickup, door and breakable wall, and the autoplay bot's win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"
#include "levels/LevelChecker.h"

namespace {

using game::levels::CheckLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

const fs::path kAssets = engine::DefaultAssetFolder();

fs::path WriteLevel(const std::string& name, const std::string& text) {
    const fs::path file = fs::path(::testing::TempDir()) / name;
    std::ofstream(file) << text;
    return file;
}

TEST(LevelCheckerTest, AFileWithFiveMistakesGetsFiveLinesEachWithItsLineAndColumn) {
    const fs::path file = "tests/levels/five_mistakes.toml";
    const std::string f = file.string();
    EXPECT_THAT(CheckLevel(file, kAssets).faults,
                ElementsAre(f + ":2:8: \"tile\" must be from 0.5 to 10", f + ":3:9: \"intro\" must be a number",
                            f + ":6:10: unknown key \"colour\" in [camera]", HasSubstr(f + ":9:16: unknown kind \"lava\""),
                            f + ":14:4: letter '?' is not in the legend"));
}

TEST(LevelCheckerTest, EveryFaultFoundWhenTheSceneIsBuiltNamesTheLineOfItsObject) {
    const std::string plan = "[plan]\nrows = '''\n#####\n#H..#\n#####\n'''\n";
    // The scene loader stops at a fault; the checker goes on to the next faulty object.
    const fs::path component = WriteLevel("component.toml", plan + "\n[[objects]]\nname = \"Lamp\"\ncomponents = [{ type = \"Glow\" }]\n" +
                                                                "[[objects]]\nname = \"Sign\"\ncomponents = [{ type = \"Shine\" }]\n");
    EXPECT_THAT(CheckLevel(component, kAssets).faults, ElementsAre(StartsWith(component.string() + ":8:1: object \"Lamp\""),
                                                                   StartsWith(component.string() + ":11:1: object \"Sign\"")));
    const fs::path reference = WriteLevel("reference.toml", "[hero]\ndoor = \"Gate\"\n" + plan);
    EXPECT_THAT(CheckLevel(reference, kAssets).faults,
                ElementsAre(reference.string() + ":2:8: [hero] door names \"Gate\", which the level does not have"));
}

TEST(LevelCheckerTest, ASceneLinkOfTheLevelMustLandOnASceneOfTheBuildOrder) {
    const std::string plan = "[plan]\nrows = '''\n#####\n#H..#\n#####\n'''\n";
    auto link = [](const std::string& name, const std::string& fields) {
        return "[[objects]]\nname = \"" + name + "\"\ncomponents = [{ type = \"SceneLink\", fields = { " + fields + " } }]\n";
    };
    const fs::path lost = WriteLevel("lost.toml", plan + link("Sign", "sceneName = \"level99\"") + link("Gate", "sceneIndex = 400"));
    EXPECT_THAT(CheckLevel(lost, kAssets).faults,
                ElementsAre(lost.string() + ":7:1: \"Sign\" loads scene \"level99\", which the build order does not have",
                            lost.string() + ":10:1: \"Gate\" loads scene 400, which the build order does not have"));
    const fs::path found = WriteLevel("found.toml", plan + link("Sign", "sceneName = \"level2\"") + link("Gate", "sceneIndex = 2"));
    EXPECT_THAT(CheckLevel(found, kAssets).faults, ElementsAre());
}

// A door counts as open and a pickup as taken, but a wall is a wall.
TEST(LevelCheckerTest, AGoalTheHeroCannotWalkToIsReportedAtItsLetter) {
    const fs::path walled = WriteLevel("walled.toml", "[plan]\nrows = '''\n#########\n#H..#.K.#\n#########\n'''\n");
    EXPECT_THAT(CheckLevel(walled, kAssets).faults,
                ElementsAre(walled.string() + ":4:7: the hero cannot walk to \"Key\" on the navigation mesh"));
    const fs::path door = WriteLevel("door.toml", "[plan]\nrows = '''\n#########\n#H.RD.K.#\n#########\n'''\n");
    EXPECT_THAT(CheckLevel(door, kAssets).faults, ElementsAre());
}

TEST(LevelCheckerTest, OnlyALevelOfTheBuildOrderCanBePlayed) {
    const fs::path file = WriteLevel("trial.toml", "[plan]\nrows = '''\n#####\n#H..#\n#####\n'''\n");
    EXPECT_THAT(CheckLevel(file, kAssets, {.play = true}).faults, ElementsAre(HasSubstr("only a level of the build order")));
}

// Every example of the format's reference is a level that checks clean, and the reference links it.
TEST(LevelCheckerTest, TheFormatsExamplesAreLevelsThatCheckClean) {
    const std::string reference = engine::ReadTextFile("docs/levels.md");
    int examples = 0;
    for (const auto& entry : fs::directory_iterator("docs/levels")) {
        SCOPED_TRACE(entry.path().string());
        ++examples;
        EXPECT_THAT(CheckLevel(entry.path(), kAssets).faults, ElementsAre());
        EXPECT_THAT(reference, HasSubstr("(levels/" + entry.path().filename().string() + ")"));
    }
    EXPECT_GE(examples, 7);
}

class ShippedLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelTest, PassesTheCheckAndIsWonByTheBot) {
    const fs::path file = kAssets / "levels" / ("level" + std::to_string(GetParam()) + ".toml");
    const game::levels::CheckResult result = CheckLevel(file, kAssets, {.play = true});
    EXPECT_THAT(result.faults, ElementsAre());
    EXPECT_THAT(result.played, HasSubstr("the autoplay bot won it"));
}

INSTANTIATE_TEST_SUITE_P(StoryLevels, ShippedLevelTest, ::testing::Range(1, 21),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
