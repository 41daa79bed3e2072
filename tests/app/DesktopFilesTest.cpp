// The desktop program's own files: recorded input scripts and the settings file.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/InputScript.h"
#include "desktop/Settings.h"

using namespace desktop;

namespace {

TEST(InputScriptTest, ReplaysEachEventInItsFrame) {
    std::string error;
    auto script = InputScript::Parse("# menu\n0 move 640 360\n2 tap 100 200\n5 key Escape down\n6 key Escape up\n", "t", error);
    ASSERT_TRUE(script) << error;
    engine::InputState input;
    for (std::uint64_t frame = 0; frame < 4; ++frame) {
        script->Apply(frame, input);
        input.BeginFrame();
        EXPECT_EQ(input.buttonDown(0), frame == 2) << frame;
        EXPECT_EQ(input.buttonUp(0), frame == 3) << frame;
    }
    EXPECT_EQ(input.position(), glm::vec2(100, 200));
    script->Apply(5, input);
    input.BeginFrame();
    EXPECT_TRUE(input.keyDown(engine::KeyCode::Escape));
    EXPECT_FALSE(script->finished());
}

TEST(InputScriptTest, ABadLineNamesTheFileTheLineAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"x move 1 2", "t:1: a line starts with its frame number, not \"x\""},
        {"0 move 1", "t:1: move takes two numbers: x y"},
        {"\n0 down 7", "t:2: down takes a pointer button 0, 1 or 2"},
        {"0 key Tab down", "t:1: unknown key \"Tab\""},
        {"0 key Return sideways", "t:1: key takes a key name and down or up"},
        {"0 jump", "t:1: unknown event \"jump\" (move, down, up, tap, key)"},
        {"3", "t:1: the event is missing"},
    };
    for (auto [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, "t", error)) << text;
        EXPECT_EQ(error, expected);
    }
}

TEST(InputRecorderTest, WritesWhatTheScriptReadsBack) {
    const auto file = std::filesystem::temp_directory_path() / "cellbreak-recording-test.txt";
    InputRecorder recorder(file);
    recorder.Move(0, {10, 20});
    recorder.Move(0, {10, 20});  // an unchanged position is not written again
    recorder.Button(1, 0, true);
    recorder.Key(2, engine::KeyCode::J, true);
    ASSERT_EQ(recorder.Save(), "");
    std::string error;
    auto script = InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events().size(), 3u);
    std::filesystem::remove(file);
}

TEST(SettingsTest, SavedSettingsReadBackAndABadFileFallsBackToTheDefaults) {
    const auto folder = std::filesystem::temp_directory_path() / "cellbreak-settings-test";
    std::filesystem::remove_all(folder);
    const auto file = folder / "settings.toml";
    EXPECT_EQ(LoadSettings(file).error, "");  // no file: the defaults, silently

    Settings s = Settings::Defaults();
    s.masterVolume = 0.25f;
    s.windowMode = WindowMode::Fullscreen;
    s.windowWidth = 1600;
    s.keys["punch"] = "Q";
    ASSERT_EQ(SaveSettings(s, file), "");
    const auto loaded = LoadSettings(file);
    EXPECT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.settings.masterVolume, 0.25f);
    EXPECT_EQ(loaded.settings.windowMode, WindowMode::Fullscreen);
    EXPECT_EQ(loaded.settings.windowWidth, 1600);
    EXPECT_EQ(loaded.settings.keys.at("punch"), "Q");
    EXPECT_EQ(loaded.settings.keys.at("kick"), "K");

    for (const char* bad : {"[audio\nmaster = 1", "[window]\nmode = \"sideways\""}) {
        std::ofstream(file) << bad;
        const auto fallback = LoadSettings(file);
        EXPECT_NE(fallback.error.find("using the default settings"), std::string::npos) << fallback.error;
        EXPECT_EQ(fallback.settings.windowWidth, 1280);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
