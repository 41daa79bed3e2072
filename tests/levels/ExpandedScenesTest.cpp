// The twenty story levels expand into the very scenes they expanded into before the level format
// moved into a layer of its own: tests/levels/expanded/ holds those scenes, written by the old code.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "levels/LevelFile.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

namespace {

using nlohmann::json;

class ExpandedScenesTest : public ::testing::TestWithParam<int> {};

TEST_P(ExpandedScenesTest, AStoryLevelExpandsAsItDidBefore) {
    const std::string name = "level" + std::to_string(GetParam());
    const auto assets = engine::DefaultAssetFolder();
    const json now = game::ExpandLevelFile(assets / "levels" / (name + ".toml"), assets);
    const std::string expectedFile = "tests/levels/expanded/" + name + ".json";
    const json before = json::parse(engine::ReadTextFile(expectedFile));
    EXPECT_TRUE(now == before) << "changes: " << json::diff(before, now).dump().substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(StoryLevels, ExpandedScenesTest, ::testing::Range(1, 21),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
