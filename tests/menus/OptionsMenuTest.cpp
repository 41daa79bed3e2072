// The options screen over the program's settings, driven by the keys a player would press.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/platform/ProgramSettings.h"
#include "engine/ui/ModalDialog.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/ScreenRect.h"
#include "menus/OptionsMenu.h"
#include "support/Recorder.h"
#include "support/Game.h"

using namespace engine;
using namespace game;
using ::testing::ElementsAre;

namespace {

class OptionsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.options.keys = {{"punch", "J"}, {"kick", "K"}};
        ProgramSettings::Install(&settings);
        testing_support::LoadOneScene(sim, [&](Scene& s) { menu = &s.CreateObject("Options").AddComponent<OptionsMenu>(); });
    }
    void TearDown() override { ProgramSettings::Install(nullptr); }

    void Press(KeyCode key) {
        sim.KeyDown(key);
        sim.Step();
        sim.KeyUp(key);
        sim.Step();
    }
    // Moves the focus down `rows` and presses Return.
    void Choose(int rows) {
        for (int i = 0; i < rows; ++i) Press(KeyCode::Down);
        Press(KeyCode::Return);
    }
    const ModalDialog* Dialog() {
        auto& showing = ModalLayer::Find()->showing();
        return showing.empty() ? nullptr : showing.back();
    }
    std::string Row(std::size_t i) { return Dialog() ? Dialog()->buttons().at(i).label : ""; }

    MemoryProgramSettings settings;
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Ref<OptionsMenu> menu;
};

TEST_F(OptionsMenuTest, ARowChangesItsSettingAtOnceAndTheListStaysOnIt) {
    settings.options.masterVolume = 0.5f;
    menu->Open();
    sim.Step();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->title(), "Options");
    EXPECT_EQ(Row(0), "Master volume: 50%");
    Press(KeyCode::Return);
    EXPECT_FLOAT_EQ(settings.options.masterVolume, 0.6f);
    EXPECT_EQ(settings.applied, 1);
    EXPECT_EQ(Row(0), "Master volume: 60%");
    Choose(2);  // music
    EXPECT_FLOAT_EQ(settings.options.musicVolume, 0.0f);  // from full round to silent
    Choose(1);  // window mode
    EXPECT_TRUE(settings.options.fullscreen);
    Choose(2);  // frame cap
    EXPECT_EQ(settings.options.frameCap, 120);
    EXPECT_EQ(Row(5), "Frame cap: 120 fps");
    // Escape closes the list; it does not reach the game.
    Press(KeyCode::Escape);
    EXPECT_EQ(Dialog(), nullptr);
}

// A quick click (press and release in one frame, as on a slow frame) on a button that opens the
// options opens the list and presses none of its rows, not even the one under the pointer.
TEST_F(OptionsMenuTest, TheClickThatOpensTheListPressesNoneOfItsRows) {
    GameObject& opener = menu->gameObject();
    opener.AddComponent<ScreenRect>().size = {200, 44};
    auto& button = opener.AddComponent<Button>();
    button.target = &opener;
    button.method = "Open";
    sim.Step();
    const glm::vec2 at = opener.GetComponent<ScreenRect>()->centerPixels();
    sim.PointerDown(at);
    sim.PointerUp(at);
    sim.Step();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->title(), "Options");
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    EXPECT_TRUE(Dialog()->ButtonAt(UiRect::ToReference(at, screen)));  // a row lies under the click
    sim.Step();
    EXPECT_EQ(Dialog()->title(), "Options");
}

TEST_F(OptionsMenuTest, AKeyIsBoundByPressingItAndEscapeCancels) {
    menu->Open();
    sim.Step();
    Choose(6);  // key bindings
    EXPECT_EQ(Dialog()->title(), "Key bindings");
    EXPECT_EQ(Row(0), "Punch: J");
    Press(KeyCode::Return);
    EXPECT_TRUE(settings.capturing());
    EXPECT_EQ(Dialog()->title(), "Bind a key");
    settings.Press("F");  // the program takes the next key
    sim.Step();
    EXPECT_EQ(Dialog()->title(), "Key bindings");
    EXPECT_EQ(Row(0), "Punch: F");
    EXPECT_EQ(settings.options.keys["punch"], "F");

    Press(KeyCode::Return);
    ASSERT_TRUE(settings.capturing());
    Press(KeyCode::Escape);  // "Cancel"
    EXPECT_FALSE(settings.capturing());
    EXPECT_EQ(Row(0), "Punch: F");
}

TEST_F(OptionsMenuTest, ResettingProgressAsksFirst) {
    sim.store().SetInt("myCash", 1500);
    sim.store().SetInt("LevelOpen", 4);
    sim.store().SetInt("Gun3", 1);
    menu->Open();
    sim.Step();
    Choose(8);
    EXPECT_EQ(Dialog()->title(), "Reset progress?");
    Press(KeyCode::Escape);  // cancel: back to the list, nothing lost
    EXPECT_EQ(Dialog()->title(), "Options");
    EXPECT_EQ(sim.store().GetInt("myCash"), 1500);
    Choose(0);  // the focus came back on "Reset progress"
    ASSERT_EQ(Dialog()->title(), "Reset progress?");
    Press(KeyCode::Return);  // "Reset"
    EXPECT_EQ(Dialog()->message(), "Progress reset.");
    EXPECT_FALSE(sim.store().HasKey("myCash"));
    EXPECT_FALSE(sim.store().HasKey("LevelOpen"));
    EXPECT_FALSE(sim.store().HasKey("Gun3"));
}

TEST_F(OptionsMenuTest, WithoutProgramSettingsTheListSaysSoAndChangesNothing) {
    ProgramSettings::Install(nullptr);
    menu->Open();
    sim.Step();
    EXPECT_EQ(Dialog()->message(), "The settings cannot be changed here.");
    Press(KeyCode::Return);
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_EQ(settings.applied, 0);
}

}  // namespace
