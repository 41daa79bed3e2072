/*
 * Pins the spelling of the saved keys and the rules SavedProgress applies to the values under
 * them. The tests that touch progress create a Game first, and the table tests create a new one
 * for each row, so no row builds on another. Scenes are left out because only stored numbers
 * matter here.
 */
#include <gtest/gtest.h>

#include "core/SavedKeys.h"
#include "engine/Simulation.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

// The spelling is the contract: a key that differs by one letter is another entry, and progress
// saved under the old one would no longer be found.
TEST(SavedKeys, FamiliesAreSpelledLetterForLetter) {
    using SavedKeys::StoryPage;
    EXPECT_EQ(SavedKeys::GunPass, "Gun Pass");
    EXPECT_EQ(SavedKeys::Gun(0), "Gun0");
    EXPECT_EQ(SavedKeys::Gun(12), "Gun12");
    EXPECT_EQ(SavedKeys::LevelOpenOnPage(StoryPage::Suv, 1), "LevelOpenSuv_lvl1");
    EXPECT_EQ(SavedKeys::LevelOpenOnPage(StoryPage::Zoom, 3), "LevelOpenZoom_lvl3");
    EXPECT_EQ(SavedKeys::LevelOpenOnPage(StoryPage::Boos, 5), "LevelOpenBoos_lvl5");
}

TEST(SavedKeys, AFreshInstallReadsZeroEverywhere) {
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    for (std::string_view key : {SavedKeys::myCash, SavedKeys::LevelOpen, SavedKeys::levels, SavedKeys::Score,
                                 SavedKeys::GunPass, SavedKeys::choice, SavedKeys::ad_flag})
        EXPECT_EQ(SavedProgress::Get(key), 0) << key;
    EXPECT_EQ(SavedProgress::Get(SavedKeys::Gun(3)), 0);
}

// A win raises "LevelOpen" to the scene index minus one if that is higher: scene 10 gives 9, so 5
// becomes 9 but 12 stays. Each win adds 500 to the cash, here 100 to 600.
TEST(SavedKeys, SuccessPaysCashAndNeverLowersLevelOpen) {
    struct Case {
        int scene, openBefore, openAfter;
    } cases[] = {{10, 12, 12}, {10, 5, 9}, {22, 20, 21}, {3, 0, 2}};
    for (const Case& c : cases) {
        testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
        SavedProgress::Set(SavedKeys::myCash, 100);
        SavedProgress::Set(SavedKeys::LevelOpen, c.openBefore);
        SavedProgress::RewardSuccess(c.scene);
        EXPECT_EQ(SavedProgress::Get(SavedKeys::LevelOpen), c.openAfter) << "scene " << c.scene;
        EXPECT_EQ(SavedProgress::Get(SavedKeys::myCash), 600);
    }
}

// Only the exact value 21 is changed, and only for "LevelOpen"; 22 passes through, so this is no
// upper limit.
TEST(SavedKeys, NormalisationTurnsZeroIntoOneAndTwentyOneIntoTwenty) {
    struct Case {
        int stored, levelOpen, levels;
    } cases[] = {{0, 1, 1}, {21, 20, 21}, {7, 7, 7}, {20, 20, 20}, {22, 22, 22}};
    for (const Case& c : cases) {
        testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
        SavedProgress::Set(SavedKeys::LevelOpen, c.stored);
        SavedProgress::Set(SavedKeys::levels, c.stored);
        EXPECT_EQ(SavedProgress::NormaliseLevelOpen(), c.levelOpen) << c.stored;
        EXPECT_EQ(SavedProgress::NormaliseLevels(), c.levels) << c.stored;
        // The corrected value is also written back, not just returned.
        EXPECT_EQ(SavedProgress::Get(SavedKeys::LevelOpen), c.levelOpen);
    }
}

}  // namespace
