// Live reload: a level file saved while the game runs headless is loaded again; a save that does
// not build leaves the running level playing and says why in one line, until a save builds again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Simulation.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"
#include "levels/LevelWatcher.h"

namespace {

using namespace engine;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

class LevelWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(assets_);
        fs::copy(DefaultAssetFolder(), assets_, fs::copy_options::recursive);
        original_ = ReadTextFile(levelFile_);
        ASSERT_TRUE(game::RegisterBuildOrder(sim_.engine(), assets_).empty());
        watcher_.emplace(sim_.engine(), assets_, std::chrono::milliseconds(0));  // a save loads at the next frame
        sim_.LoadScene(3);
        Run(10);
    }
    void TearDown() override { fs::remove_all(assets_); }

    // Saves the level file (a second later than the last save, as a level maker would).
    void Save(const std::string& text) {
        const auto before = fs::last_write_time(levelFile_);
        std::ofstream(levelFile_) << text;
        fs::last_write_time(levelFile_, before + std::chrono::seconds(1));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            watcher_->Poll();
            sim_.Step();
        }
    }

    const fs::path assets_ = fs::path(::testing::TempDir()) / "watched-assets";
    const fs::path levelFile_ = assets_ / "levels" / "level1.toml";
    std::string original_;
    Simulation sim_;
    std::optional<game::levels::LevelWatcher> watcher_;
};

TEST_F(LevelWatcherTest, ASavedLevelIsLoadedAgainAndABrokenSaveLeavesItPlaying) {
    ASSERT_TRUE(GameObject::Find("Main Camera"));
    EXPECT_FALSE(GameObject::Find("Fresh paint"));

    Save(original_ + "\n[[objects]]\nname = \"Fresh paint\"\n");
    Run(3);
    const Scene* reloaded = sim_.engine().scene();
    EXPECT_TRUE(GameObject::Find("Fresh paint"));
    EXPECT_EQ(reloaded->buildIndex(), 3);
    EXPECT_EQ(watcher_->message(), "");

    std::string broken = original_ + "\n[[objects]]\nname = \"Wet paint\"\n";
    broken.replace(broken.find("tile = 2.0"), 10, "tile = nan");
    Save(broken);
    Run(3);
    EXPECT_EQ(sim_.engine().scene(), reloaded);  // the running level plays on
    EXPECT_TRUE(GameObject::Find("Fresh paint"));
    EXPECT_THAT(watcher_->message(), StartsWith(levelFile_.string() + ":6:8: \"tile\" must be from 0.5 to 10"));
    EXPECT_THAT(watcher_->message(), ::testing::Not(HasSubstr("\n")));
    Run(30);  // no second try of the same save
    EXPECT_EQ(sim_.engine().scene(), reloaded);

    Save(original_);
    Run(3);
    EXPECT_NE(sim_.engine().scene(), reloaded);
    EXPECT_FALSE(GameObject::Find("Fresh paint"));
    EXPECT_EQ(watcher_->message(), "");
}

}  // namespace
