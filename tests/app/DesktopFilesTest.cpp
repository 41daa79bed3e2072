// The desktop program's own files: recorded input scripts, the settings file and the cache files.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/InputScript.h"
#include "desktop/Settings.h"
#include "render/CacheFile.h"

using namespace desktop;

namespace {

TEST(InputScriptTest, ReplaysEachEventInItsFrame) {
    std::string error;
    // The single tap line covers two frames: the button goes down in frame 2 and up in frame 3.
    auto script = InputScript::Parse("# menu\n0 move 640 360\n2 tap 100 200\n5 key Escape down\n6 key Escape up\n", "t", error);
    ASSERT_TRUE(script) << error;
    engine::InputState input;
    for (std::uint64_t frame = 0; frame < 4; ++frame) {
        script->Apply(frame, input);
        // Events are applied first, since the input's down and up answers are read for the frame
        // that BeginFrame opens.
        input.BeginFrame();
        EXPECT_EQ(input.buttonDown(0), frame == 2) << frame;
        EXPECT_EQ(input.buttonUp(0), frame == 3) << frame;
    }
    // The tap also moved the pointer, from 640, 360 to its own position.
    EXPECT_EQ(input.position(), glm::vec2(100, 200));
    script->Apply(5, input);
    input.BeginFrame();
    EXPECT_TRUE(input.keyDown(engine::KeyCode::Escape));
    // The key release in frame 6 is still to come.
    EXPECT_FALSE(script->finished());
}

TEST(InputScriptTest, ABadLineNamesTheFileTheLineAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"x move 1 2", "t:1: a line starts with its frame number, not \"x\""},
        {"0 move 1", "t:1: move takes two numbers: x y"},
        {"0 tap nan 2", "t:1: tap takes two numbers: x y"},
        {"0 move 1 -inf", "t:1: move takes two numbers: x y"},
        {"0 move 1 1e99", "t:1: move takes two numbers: x y"},
        {"18446744073709551615 tap 1 2", "t:1: a tap needs the frame after it for its release"},
        {"18446744073709551616 tap 1 2", "t:1: a line starts with its frame number, not \"18446744073709551616\""},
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
    // Save answers with an error text, and an empty one means success.
    ASSERT_EQ(recorder.Save(), "");
    std::string error;
    auto script = InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    // Four calls leave three events: one move, one button press and one key press.
    EXPECT_EQ(script->events().size(), 3u);
    std::filesystem::remove(file);
}

TEST(SettingsTest, SavedSettingsReadBack) {
    const auto folder = std::filesystem::temp_directory_path() / "cellbreak-settings-test";
    // Clears what an earlier run may have left, so the first load finds no file and the later save
    // has to create the folder too.
    std::filesystem::remove_all(folder);
    const auto file = folder / "settings.toml";
    EXPECT_TRUE(LoadSettings(file).problems.empty());  // no file: the defaults, silently

    Settings s = Settings::Defaults();
    s.masterVolume = 0.25f;
    s.windowMode = WindowMode::Fullscreen;
    s.windowWidth = 1600;
    s.frameCap = 144;
    s.vsync = false;
    s.keys["punch"] = "Q";
    ASSERT_EQ(SaveSettings(s, file), "");
    const auto loaded = LoadSettings(file);
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_EQ(loaded.settings.masterVolume, 0.25f);
    EXPECT_EQ(loaded.settings.windowMode, WindowMode::Fullscreen);
    EXPECT_EQ(loaded.settings.windowWidth, 1600);
    EXPECT_EQ(loaded.settings.frameCap, 144);
    EXPECT_FALSE(loaded.settings.vsync);
    EXPECT_EQ(loaded.settings.keys.at("punch"), "Q");
    // Only punch was changed, so kick must come back with its default binding.
    EXPECT_EQ(loaded.settings.keys.at("kick"), "K");
    std::filesystem::remove_all(folder);
}

// A bad value is reported on its own line and keeps its default; every other value is still read.
TEST(SettingsTest, BadValuesKeepTheirDefaultsAndTheRestIsRead) {
    const auto folder = std::filesystem::temp_directory_path() / "cellbreak-settings-values-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "settings.toml";
    // Mixes good and bad values within each of the audio, window and keys sections, to show that
    // one bad value doesn't cost its neighbours.
    std::ofstream(file) << "[audio]\nmaster = nan\neffects = 0.5\n"
                           "[window]\nmode = \"sideways\"\nwidth = 99999999\nheight = 800\n"
                           "[video]\nvsync = \"yes\"\nframe_cap = 2.5\n"
                           "[keys]\npunch = 7\nkick = \"Q\"\n";
    const auto loaded = LoadSettings(file);
    const std::vector<std::string> expected = {
        file.string() + ":2: audio.master must be a number from 0 to 1, not nan (using 1)",
        file.string() + ":5: window.mode must be \"windowed\" or \"fullscreen\", not \"sideways\" (using \"windowed\")",
        file.string() + ":6: window.width must be a whole number from 320 to 16384, not 99999999 (using 1280)",
        file.string() + ":9: video.vsync must be true or false, not \"yes\" (using true)",
        file.string() + ":10: video.frame_cap must be a whole number from 0 to 1000, not 2.5 (using 60)",
        file.string() + ":12: keys.punch must be a name in quotes, not 7 (keeping its default)",
    };
    EXPECT_EQ(loaded.problems, expected);
    // Bad values alone don't make a file unreadable; that is kept for text that doesn't parse.
    EXPECT_FALSE(loaded.unreadable);
    EXPECT_EQ(loaded.settings.masterVolume, 1.0f);
    EXPECT_EQ(loaded.settings.effectsVolume, 0.5f);
    EXPECT_EQ(loaded.settings.windowWidth, 1280);
    EXPECT_EQ(loaded.settings.windowHeight, 800);
    EXPECT_EQ(loaded.settings.keys.at("punch"), "J");
    EXPECT_EQ(loaded.settings.keys.at("kick"), "Q");
    std::filesystem::remove_all(folder);
}

// A file that does not parse is moved aside before anything replaces it, so no binding is lost.
// Characters beyond ASCII outside a string are among such faults (and must not reach the parser's
// unsafe whitespace tests).
TEST(SettingsTest, AFileThatDoesNotParseIsMovedAside) {
    const auto folder = std::filesystem::temp_directory_path() / "cellbreak-settings-bad-test";
    // One text has an unclosed section header, the other a character beyond ASCII after a number.
    // The folder is made afresh for each, so the .bad file from the first can't pass for the
    // second's.
    for (const char* bad : {"[audio\nmaster = 1", "[audio]\nmaster = 0.5 \xC2\xBD\n"}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto file = folder / "settings.toml";
        std::ofstream(file) << bad;
        const auto loaded = LoadSettings(file);
        EXPECT_TRUE(loaded.unreadable);
        // Just the one message about the move, as no single value could be judged.
        ASSERT_EQ(loaded.problems.size(), 1u);
        EXPECT_NE(loaded.problems[0].find("moved to " + file.string() + ".bad"), std::string::npos)
            << loaded.problems[0];
        EXPECT_EQ(loaded.settings.windowWidth, 1280);
        EXPECT_FALSE(std::filesystem::exists(file));
        std::ifstream kept(file.string() + ".bad");
        // The copy moved aside must match the original byte for byte.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bad);
    }
    std::filesystem::remove_all(folder);
}

// A cache file reads back only under the key it was written with, and whole: anything else is
// missing, so what it held is made again.
TEST(CacheFileTest, AFileReadsBackOnlyWholeAndUnderItsOwnKey) {
    const auto folder = std::filesystem::temp_directory_path() / "cellbreak-cache-file-test";
    std::filesystem::remove_all(folder);
    const std::string key = "font DejaVuSans.ttf 48", contents(3000, 'x');
    const CacheShelf shelf{folder, "font", "recipe 1"};
    const auto file = CacheFileFor(shelf, key);
    EXPECT_EQ(file.parent_path(), folder);
    // The path depends on both the key and the recipe, so a change in either leads to a different
    // file. A shelf without a folder gives an empty path.
    EXPECT_NE(CacheFileFor(shelf, key + " "), file);
    EXPECT_NE(CacheFileFor({folder, "font", "recipe 2"}, key), file);
    EXPECT_TRUE(CacheFileFor({{}, "font", "recipe 1"}, key).empty());
    EXPECT_FALSE(ReadCacheFile(file, key)) << "nothing written yet";

    WriteCacheFile(file, key, contents);
    EXPECT_EQ(ReadCacheFile(file, key), contents);
    // Asks for the right path with the wrong key, so the file's name isn't enough: the key must be
    // checked on reading as well.
    EXPECT_FALSE(ReadCacheFile(file, "font DejaVuSans.ttf 49"));
    // Writes a good file before each kind of damage, so every case is tested alone and a miss
    // can't be left over from the one before.
    const auto spoilt = [&](auto spoil) {
        WriteCacheFile(file, key, contents);
        spoil();
        return ReadCacheFile(file, key);
    };
    EXPECT_FALSE(spoilt([&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1); }));
    EXPECT_FALSE(spoilt([&] { std::filesystem::resize_file(file, 10); }));
    // Changes a byte in place, so the length stays right and a check of the size alone would not
    // notice. Opening for both reading and writing keeps the file from being emptied.
    EXPECT_FALSE(spoilt([&] {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-100, std::ios::end);
        f.put('y');
    }));
    // Extra bytes at the end count as damage too, even though everything before them is intact.
    EXPECT_FALSE(spoilt([&] { std::ofstream(file, std::ios::app) << "more"; }));
    std::filesystem::remove_all(folder);
}

// A new version's file pushes out the kind's files of every version but the one used last before
// it; a file read counts as used. Other kinds stay, and so does a file still being written.
TEST(CacheFileTest, WritingANewVersionRemovesAllButTheVersionUsedLastBeforeIt) {
    const auto folder = std::filesystem::temp_directory_path() / "cellbreak-cache-prune-test";
    std::filesystem::remove_all(folder);
    const auto hoursAgo = [](int hours) { return std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours); };
    // Makes a file and then sets its age, in that order because writing would renew the time. The
    // plain write is there for when WriteCacheFile leaves no file, since setting the time needs
    // one.
    const auto put = [](const std::filesystem::path& file, std::filesystem::file_time_type when) {
        WriteCacheFile(file, "key", "contents");
        if (!std::filesystem::exists(file)) std::ofstream(file) << "left over";
        std::filesystem::last_write_time(file, when);
        return file;
    };
    const CacheShelf v1{folder, "font", "1"}, v2{folder, "font", "2"}, v3{folder, "font", "3"};
    // By age alone version 2, at 3 hours, would be the one used last, ahead of version 1 at 5
    // hours. The read below turns that round.
    const auto v1a = put(CacheFileFor(v1, "a"), hoursAgo(5)), v1b = put(CacheFileFor(v1, "b"), hoursAgo(5));
    const auto v2a = put(CacheFileFor(v2, "a"), hoursAgo(3));
    const auto older = put(folder / "font-0360d91c0eacfbb7.bin", hoursAgo(4));  // named as older builds named them
    const auto otherKind = put(CacheFileFor({folder, "surfaces", "1"}, "a"), hoursAgo(9));
    // Two unfinished files that differ in age: this one was last touched two hours ago and must
    // go, the next is fresh and must stay.
    const auto abandoned = put(folder / (CacheFileFor(v1, "c").filename().string() + ".77.part"), hoursAgo(2));
    const auto writing = put(folder / (CacheFileFor(v3, "a").filename().string() + ".78.part"), hoursAgo(0));
    // Reading renews the time of v1a, which lifts version 1 above version 2.
    ASSERT_TRUE(ReadCacheFile(v1a, "key")) << "v1 is now the version used last";

    const auto v3a = put(CacheFileFor(v3, "a"), hoursAgo(0));
    PruneCacheShelf(v3);
    // Version 1 is kept as a whole: v1b stays at 5 hours old because v1a was just read, while v2a
    // goes at only 3. The surfaces file is the oldest of all, yet stays because pruning the font
    // shelf doesn't touch other kinds.
    for (const auto& [file, kept] : std::vector<std::pair<std::filesystem::path, bool>>{
             {v3a, true}, {v1a, true}, {v1b, true}, {v2a, false}, {older, false}, {otherKind, true}, {abandoned, false},
             {writing, true}}) {
        EXPECT_EQ(std::filesystem::exists(file), kept) << file.filename();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
