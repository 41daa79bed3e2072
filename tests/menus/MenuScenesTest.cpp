/*
 * Runs the menu scenes in their shipped build order and follows the links between them. Buttons
 * are either clicked directly through their component or tapped through the camera, after which
 * the test compares the active scene by index or name. Two of the tests end by requiring an
 * error-free log, which covers the scenes they passed through on the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "menus/MenuFixture.h"
#include "engine/audio/AudioModule.h"
#include "engine/ui/PointerBlockers.h"
#include "menus/SceneLink.h"

using namespace engine;
using namespace game;
using namespace menus_testing;

namespace {

// The menu scenes as the game ships them.
class MenuScenes : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The registration returns a list that must be empty; otherwise the scenes the tests load
        // by index could not be relied on.
        EXPECT_THAT(RegisterBuildOrder(sim.engine()), ::testing::IsEmpty());
    }
    void Open(int index) {
        sim.LoadScene(index);
        sim.Step();
    }
    void Click(std::string_view name) {
        // Bypasses the pointer and the camera, so this tests where a button leads and not whether
        // a finger can hit it. The name must belong to an object with a Button, as the result is
        // used unchecked.
        Object(name)->GetComponent<Button>()->Click();
        sim.Step();
    }
    std::size_t Errors() {
        std::size_t n = 0;
        for (auto& line : sim.log().lines()) n += line.level == LogLevel::Error ? 1 : 0;
        return n;
    }
};

TEST_F(MenuScenes, EveryMenuIsReachedFromTheMainMenuThroughTheHub) {
    Open(scenes::kMainMenu);
    Click("Button_modes");
    EXPECT_EQ(ActiveScene(), scenes::kHub);
    struct Route {
        const char* button;
        int scene;
    } routes[] = {{"Button_story", scenes::kLevelSelection}, {"Button_storyPages", scenes::kStoryPages},
                  {"Button_pictures", scenes::kPictureMenu},  {"Button_pictures2", scenes::kPictureMenu2},
                  {"Button_shop", scenes::kWeaponShop},       {"Button_back", scenes::kMainMenu}};
    for (const Route& r : routes) {
        // The previous route has left the hub, so it is loaded again before the next button is
        // looked up.
        Open(scenes::kHub);
        Click(r.button);
        sim.Step();
        EXPECT_EQ(ActiveScene(), r.scene) << r.button;
    }
    Open(scenes::kWeaponShop);
    TapOn("Select");
    EXPECT_EQ(ActiveScene(), scenes::kMachineShop);
    // Gives the machine shop a frame to come alive. Both shops have an object named "Select", and
    // the tap finds the one in the scene now active.
    sim.Step();
    TapOn("Select");  // machine 1 is free
    EXPECT_EQ(ActiveScene(), scenes::kBonusYard);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(MenuScenes, TheShippedMenusPlayTheirFirstLevels) {
    Open(scenes::kMainMenu);
    TapOn("play");
    // "play" leaves half a second after the tap; 35 frames of about 0.016 s make roughly 0.56 s.
    sim.Step(35);
    EXPECT_EQ(ActiveScene(), scenes::kLevelSelection);
    sim.Step();
    Click("level1");
    EXPECT_EQ(ActiveScene(), scenes::kFirstStoryLevel);

    Open(scenes::kStoryPages);
    TapOn("level1");
    TapOn("start");
    EXPECT_EQ(sim.scene().name(), "level1");

    Open(scenes::kPictureMenu);
    TapOn("picture0");
    EXPECT_EQ(ActiveScene(), scenes::kFirstStoryLevel);

    Open(scenes::kPictureMenu2);
    TapOn("level1");
    EXPECT_EQ(sim.scene().name(), "level1");
    EXPECT_EQ(Errors(), 0u);
}

// Every menu clicks on a tap; in the level selection a press on an open level button is a tap too,
// and a showing dialog swallows it.
TEST_F(MenuScenes, MenuTapsClickAndAPressOnALevelButtonCountsAsATap) {
    // This is a running total, so each check compares it with a count taken after the scene has
    // opened and just before the tap.
    const auto clicks = [] { return AudioModule::Find()->recorder().Count("buttonclick"); };
    struct Case {
        int scene;
        const char* tapped;
    } cases[] = {{scenes::kLevelSelection, "level1"}, {scenes::kWeaponShop, "left"},
                 {scenes::kPictureMenu, "picture5"},  {scenes::kPictureMenu2, "level1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        const std::size_t before = clicks();
        TapOn(c.tapped);
        EXPECT_EQ(clicks(), before + 1);
    }
    Open(scenes::kLevelSelection);
    // The fixture's own address serves as the blocker's key and takes the place of a showing
    // dialog. Remove() needs the same key, and is called before the checks so that the blocker
    // does not outlast the tap.
    PointerBlockers::Add(this);
    const std::size_t before = clicks();
    TapOn("level1");
    PointerBlockers::Remove(this);
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(ActiveScene(), scenes::kLevelSelection);
}

}  // namespace
