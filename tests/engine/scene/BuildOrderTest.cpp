/*
 * Loads the game's own scenes through its registered build order and checks that the places its
 * menus lead to exist. The fixture registers the order for each test and keeps the errors that
 * this returned; the tests then load scenes by index or name and read the active index and the
 * log. The table kLoads describes the loads of menus and dialogs as data, and one test replays
 * them from each scene in their range. The hub's links are read from its loaded scene instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/BuildOrder.h"
#include "engine/Simulation.h"
#include "menus/SceneLink.h"

using namespace engine;
namespace scenes = game::scenes;

namespace {

struct TheBuildOrder : ::testing::Test {
    Simulation sim;
    // Must stay below `sim`: members are initialised in the order of declaration, and this one
    // needs the engine.
    std::vector<std::string> errors = game::RegisterBuildOrder(sim.engine());

    // Loads a scene and says whether it came up with no error in the log.
    ::testing::AssertionResult LoadsCleanly(int index) {
        // Clearing first keeps messages of earlier loads from counting against this one. Only the
        // Error level fails the check; warnings are let through.
        sim.log().Clear();
        sim.LoadScene(index);
        for (const LogLine& line : sim.log().lines())
            if (line.level == LogLevel::Error) return ::testing::AssertionFailure() << line.text;
        // A quiet log is not enough, because an earlier scene could still be active, so the index
        // is compared as well.
        if (!sim.engine().scene() || sim.scene().buildIndex() != index) return ::testing::AssertionFailure() << "scene " << index << " did not load";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TheBuildOrder, EveryEntryLoadsByIndexAndByName) {
    EXPECT_THAT(errors, ::testing::IsEmpty());
    // The fixed count catches an entry that was dropped, which the loop below would simply not
    // visit.
    ASSERT_EQ(sim.engine().buildOrder().size(), 30u);
    for (const SceneEntry& entry : sim.engine().buildOrder()) {
        EXPECT_TRUE(LoadsCleanly(entry.index));
        // Loading by name must end at the same index, so two entries sharing a name would show up
        // here.
        sim.LoadScene(entry.name);
        EXPECT_EQ(sim.scene().buildIndex(), entry.index) << entry.name;
        EXPECT_TRUE(GameObject::FindWithTag("MainCamera")) << entry.name;
    }
    // The names the game loads: the fixed scenes and the story pages' "level1" … "level16".
    EXPECT_EQ(sim.engine().FindScene(scenes::kMainMenu)->name, "MainMenu");
    EXPECT_EQ(sim.engine().FindScene(scenes::kLevelSelection)->name, "LevelSelection");
    // The story levels lie next to each other: "level1" is at kFirstStoryLevel and "level16" is 15
    // places further on.
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(sim.engine().FindScene("level" + std::to_string(k))->index, scenes::kFirstStoryLevel + k - 1);
}

// Every load the menus and dialogs make, as data: from which scenes, and where it goes — an offset
// from the current index, a fixed index, or a scene name.
struct Load {
    const char* what;
    // Both ends are included, and the load is tried from each index between them.
    int fromFirst, fromLast;
    // Says how the target is given: Offset adds `value` to the active index, Index takes `value`
    // as it is, and Name uses `name` and ignores `value`.
    enum { Offset, Index, Name } kind;
    int value;
    const char* name = nullptr;
};
// An offset of 0 reloads the current scene. The picture menu adds 2 to its stored level, so levels
// 1 and 20 give 3 and 22, the same scenes as the first and last level selection buttons.
const Load kLoads[] = {
    {"main menu: play (+2)", scenes::kMainMenu, scenes::kMainMenu, Load::Offset, +2},
    {"main menu: modes button", scenes::kMainMenu, scenes::kMainMenu, Load::Index, scenes::kHub},
    {"level selection: back and back key (-2)", scenes::kLevelSelection, scenes::kLevelSelection, Load::Offset, -2},
    {"level selection: button i (3 + i), first", scenes::kLevelSelection, scenes::kLevelSelection, Load::Index, 3},
    {"level selection: button i (3 + i), last", scenes::kLevelSelection, scenes::kLevelSelection, Load::Index, 22},
    {"level dialogs: Button_next (+1)", scenes::kFirstStoryLevel, scenes::kLastStoryLevel, Load::Offset, +1},
    {"level dialogs: restart", scenes::kFirstStoryLevel, scenes::kBonusYard, Load::Offset, 0},
    {"level dialogs: main, home", scenes::kFirstStoryLevel, scenes::kBonusYard, Load::Index, scenes::kMainMenu},
    {"level dialogs: Btn_Next, back key, level button", scenes::kFirstStoryLevel, scenes::kBonusYard, Load::Index, scenes::kLevelSelection},
    {"story pages: start (\"level1\")", scenes::kStoryPages, scenes::kStoryPages, Load::Name, 0, "level1"},
    {"story pages: start (\"level16\")", scenes::kStoryPages, scenes::kStoryPages, Load::Name, 0, "level16"},
    {"story pages: back", scenes::kStoryPages, scenes::kStoryPages, Load::Index, scenes::kHub},
    {"story pages: Back_btn (-1)", scenes::kStoryPages, scenes::kStoryPages, Load::Offset, -1},
    {"picture menus: back (-1)", scenes::kPictureMenu, scenes::kPictureMenu2, Load::Offset, -1},
    {"picture menu: \"levels\" + 2, levels = 1", scenes::kPictureMenu, scenes::kPictureMenu, Load::Index, 1 + 2},
    {"picture menu: \"levels\" + 2, levels = 20", scenes::kPictureMenu, scenes::kPictureMenu, Load::Index, 20 + 2},
    {"picture menu: a level named \"level1\"", scenes::kPictureMenu2, scenes::kPictureMenu2, Load::Name, 0, "level1"},
    {"picture menu: a level named \"level20\"", scenes::kPictureMenu2, scenes::kPictureMenu2, Load::Name, 0, "level20"},
    {"weapon shop: Select (+1)", scenes::kWeaponShop, scenes::kWeaponShop, Load::Offset, +1},
    {"weapon shop: back", scenes::kWeaponShop, scenes::kWeaponShop, Load::Index, scenes::kMainMenu},
    {"machine shop: Select (+1)", scenes::kMachineShop, scenes::kMachineShop, Load::Offset, +1},
    {"machine shop: Back and back key (-1)", scenes::kMachineShop, scenes::kMachineShop, Load::Offset, -1},
};

TEST_F(TheBuildOrder, EveryRelativeLoadOfTheMenusAndDialogsLandsOnARealScene) {
    for (const Load& load : kLoads)
        for (int from = load.fromFirst; from <= load.fromLast; ++from) {
            // Checks the starting scene first, so a gap in the order is not blamed on the menu's
            // load.
            ASSERT_TRUE(sim.engine().FindScene(from)) << load.what << " from " << from;
            sim.LoadScene(from);
            // Getting to the starting scene may log messages too; only those of the load under
            // test should count.
            sim.log().Clear();
            if (load.kind == Load::Name) SceneManager::LoadScene(load.name);
            else SceneManager::LoadScene(load.kind == Load::Offset ? SceneManager::activeSceneIndex() + load.value : load.value);
            // The load gets one frame to take effect before the active index is read.
            sim.Step();
            EXPECT_FALSE(sim.log().Contains("no scene")) << load.what << " from " << from;
            // Offsets are counted from `from` and not from the active index, so the expected value
            // does not rely on the call being tested.
            int expected = load.kind == Load::Name     ? sim.engine().FindScene(load.name)->index
                           : load.kind == Load::Offset ? from + load.value
                                                       : load.value;
            EXPECT_EQ(SceneManager::activeSceneIndex(), expected) << load.what << " from " << from;
        }
}

// The hub's buttons are scene links in its file; each leads to a real scene.
TEST_F(TheBuildOrder, TheHubLinksToEveryModeAndBack) {
    sim.LoadScene(scenes::kHub);
    std::vector<int> targets;
    for (auto* link : sim.scene().FindObjectsOfType<game::SceneLink>()) targets.push_back(link->sceneIndex);
    // The order is free, but each of the six targets must appear exactly once, so an extra or
    // doubled link fails.
    EXPECT_THAT(targets, ::testing::UnorderedElementsAre(scenes::kLevelSelection, scenes::kStoryPages, scenes::kPictureMenu,
                                                         scenes::kPictureMenu2, scenes::kWeaponShop, scenes::kMainMenu));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Following a link leaves the hub, so the hub is loaded and its links are searched again
        // in each round. Position i matches targets[i] as long as the search returns the links in
        // the same order after each load.
        sim.LoadScene(scenes::kHub);
        sim.scene().FindObjectsOfType<game::SceneLink>()[i]->Load();
        sim.Step();
        EXPECT_EQ(SceneManager::activeSceneIndex(), targets[i]);
    }
}

TEST(BuildOrderFolder, AMissingFolderIsReportedAndLeavesTheOrderIncomplete) {
    Simulation sim;
    auto errors = game::RegisterBuildOrder(sim.engine(), "/nonexistent/cellbreak-assets");
    // Stops the test here if the list is empty, because front() below needs an element.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), ::testing::HasSubstr("the asset folder does not exist"));
    // With no folder to read, even the first index has no scene, and this is logged besides the
    // returned errors.
    EXPECT_TRUE(sim.log().Contains("build order: scene 0 is missing"));
}

}  // namespace
