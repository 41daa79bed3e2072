// Renders scenes with the real desktop program on an offscreen window (Mesa) and checks the
// pictures. The PNGs stay under the build folder for a person to look at.
#include <array>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Mean colour of a region given in fractions of the picture (y from the top).
    std::array<float, 3> Mean(float x0, float y0, float x1, float y1) const {
        std::array<double, 3> sum{};
        int n = 0;
        for (int y = int(y0 * height); y < int(y1 * height); ++y)
            for (int x = int(x0 * width); x < int(x1 * width); ++x, ++n)
                for (int c = 0; c < 3; ++c) sum[c] += rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c];
        return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)};
    }
    // How much the picture varies: the mean distance of each pixel's brightness from the mean.
    float Variation() const {
        double mean = 0;
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        for (std::size_t i = 0; i < pixels; ++i) mean += rgba[i * 4] + rgba[i * 4 + 1] + rgba[i * 4 + 2];
        mean /= pixels;
        double spread = 0;
        for (std::size_t i = 0; i < pixels; ++i) spread += std::abs(rgba[i * 4] + rgba[i * 4 + 1] + rgba[i * 4 + 2] - mean);
        return float(spread / pixels / 3.0);
    }
    // The share of pixels that differ visibly from the picture's most common colour; 0 for a
    // picture of one colour.
    float ShareUnlikeTheCommonColour() const {
        std::map<std::uint32_t, std::size_t> counts;  // colours in steps of 16 per channel
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        auto key = [&](std::size_t i) { return (rgba[i * 4] >> 4) << 8 | (rgba[i * 4 + 1] >> 4) << 4 | (rgba[i * 4 + 2] >> 4); };
        for (std::size_t i = 0; i < pixels; ++i) ++counts[key(i)];
        std::size_t most = 0;
        for (auto& [colour, n] : counts) most = std::max(most, n);
        return 1.0f - float(most) / float(pixels);
    }
};

// CELLBREAK_TEST_GLES=1 runs the program on an OpenGL ES 3.0 context (ctest's render_tests_on_gles).
bool OnGles() {
    const char* es = std::getenv("CELLBREAK_TEST_GLES");
    return es && std::string(es) == "1";
}

// The picture of `scene` after `frames` frames, saved as `name` (by default "scene-<scene>").
Picture Render(const std::string& scene, int frames = 30, const std::string& extra = "", const std::string& name = "") {
    // Test programs may run at once: each writes its own file, then moves it to the shared name.
    const std::filesystem::path shared = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / ((name.empty() ? "scene-" + scene : name) + ".png");
    const std::filesystem::path out = shared.string() + "." + std::to_string(getpid()) + ".png";
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::remove(out);
    const std::filesystem::path home = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "home";
    // The child may be an instrumented build: Mesa's own allocations are not ours to report.
    const std::string command = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                                "XDG_CONFIG_HOME=" + (home / "config").string() + " XDG_DATA_HOME=" + (home / "data").string() +
                                " '" CELLBREAK_BINARY "' --scene " + scene + " --fixed-time --frames " + std::to_string(frames) + extra +
                                (OnGles() ? " --gles" : "") +
                                " --screenshot '" + out.string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(out.string().c_str(), &p.width, &p.height, &channels, 4);
    if (!data) {
        ADD_FAILURE() << "no screenshot at " << out;
        return p;
    }
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    std::filesystem::rename(out, shared);
    return p;
}

// Each scene is rendered once per test program, when a test first looks at it.
const Picture& ShotOf(int index) {
    static std::map<int, Picture> shots;
    auto found = shots.find(index);
    if (found == shots.end()) found = shots.emplace(index, Render(std::to_string(index))).first;
    return found->second;
}

struct Shot {
    int index = 0;
    std::string name;
};

std::vector<Shot> BuildOrder() {
    std::ifstream file("assets/build.json");
    const nlohmann::json order = nlohmann::json::parse(file);
    std::vector<Shot> all;
    for (const auto& scene : order.at("scenes")) all.push_back({scene.at("index").get<int>(), scene.at("name").get<std::string>()});
    return all;
}

// Where things sit on the menus' orthographic cameras (half height 5 world units on a 16:9
// screen) and in the UI's 1280 x 720 reference layout, as fractions of the picture from the top.
struct Region {
    float x0, y0, x1, y1;
};
Region World(float x0, float y0, float x1, float y1) {
    constexpr float kHalfWidth = 5.0f * 16.0f / 9.0f;
    return {(x0 + kHalfWidth) / (2 * kHalfWidth), (5.0f - y1) / 10.0f, (x1 + kHalfWidth) / (2 * kHalfWidth), (5.0f - y0) / 10.0f};
}
Region Reference(float x0, float y0, float x1, float y1) {  // pixels from the top left
    return {x0 / 1280.0f, y0 / 720.0f, x1 / 1280.0f, y1 / 720.0f};
}
Region CentredRect(float cx, float cy, float w, float h) {  // pixels from the screen centre, y up
    return Reference(640 + cx - w / 2, 360 - cy - h / 2, 640 + cx + w / 2, 360 - cy + h / 2);
}

std::array<float, 3> Rgb(float r, float g, float b) { return {r * 255, g * 255, b * 255}; }

// The pictures shrunk five times, six a row, into one PNG next to them.
void WriteContactSheet(const std::vector<const Picture*>& pictures, const std::string& name) {
    constexpr int kColumns = 6, kShrink = 5, kThumbWidth = 1280 / kShrink, kThumbHeight = 720 / kShrink, kGap = 4;
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * (kThumbWidth + kGap) + kGap, height = rows * (kThumbHeight + kGap) + kGap;
    std::vector<unsigned char> sheet(static_cast<std::size_t>(width) * height * 3, 40);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = *pictures[i];
        if (p.rgba.empty()) continue;
        const int left = kGap + static_cast<int>(i % kColumns) * (kThumbWidth + kGap);
        const int top = kGap + static_cast<int>(i / kColumns) * (kThumbHeight + kGap);
        for (int y = 0; y < kThumbHeight; ++y)
            for (int x = 0; x < kThumbWidth; ++x) {
                const auto m = p.Mean(float(x) / kThumbWidth, float(y) / kThumbHeight, float(x + 1) / kThumbWidth,
                                      float(y + 1) / kThumbHeight);
                for (int c = 0; c < 3; ++c)
                    sheet[(static_cast<std::size_t>(top + y) * width + left + x) * 3 + c] = static_cast<unsigned char>(m[c]);
            }
    }
    const std::string out = (std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / name).string();
    ASSERT_NE(stbi_write_png(out.c_str(), width, height, 3, sheet.data(), width * 3), 0) << out;
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

TEST(RenderTest, EveryRenderedSceneShowsAPicture) {
    for (int scene : {0, 2}) {
        SCOPED_TRACE(scene);
        const Picture& p = ShotOf(scene);
        ASSERT_EQ(p.width, 1280);
        ASSERT_EQ(p.height, 720);
        EXPECT_GT(p.Variation(), 4.0f) << "the picture is blank";
    }
}

// Parts of the main menu, the level grid and story level 1 show their colours where the scenes
// put them. Regions stay clear of captions; colours are the materials' and images' own (unlit).
TEST(RenderTest, MenusAndTheFirstLevelShowTheirPartsWhereTheyAre) {
    const auto green = Rgb(0.15f, 0.55f, 0.25f), blue = Rgb(0.16f, 0.42f, 0.82f), red = Rgb(0.72f, 0.18f, 0.16f);
    struct Case {
        const char* what;
        int scene;
        Region region;
        std::array<float, 3> colour;
    } cases[] = {
        {"main menu: the play button's left end", 0, World(-2.0f, 0.75f, -1.3f, 1.65f), green},
        {"main menu: the modes button's left end", 0, CentredRect(-125, -21.6f, 40, 60), blue},
        {"main menu: the title band's left end", 0, World(-8.8f, 3.0f, -8.5f, 4.7f), Rgb(0.13f, 0.16f, 0.26f)},
        {"level grid: level 1, open", 2, CentredRect(-340, 205, 16, 30), blue},
        {"level grid: the back button", 2, CentredRect(-540, -295, 20, 40), red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto mean = ShotOf(c.scene).Mean(c.region.x0, c.region.y0, c.region.x1, c.region.y1);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(mean[k], c.colour[k], 25.0f) << "channel " << k;
    }
}

// Once "play" is tapped the minimap shows at the top left: the level from above, the hero's arrow
// in its middle; and the pause button at the top right, which "Get ready" does not show.
TEST(RenderTest, TheMinimapAndThePauseButtonShowAfterPlay) {
    const Region pause = Reference(1167, 88, 1179, 116);
    const auto green = Rgb(0.15f, 0.55f, 0.25f);
    const auto beforePlay = ShotOf(3).Mean(pause.x0, pause.y0, pause.x1, pause.y1);
    EXPECT_GT(std::abs(beforePlay[0] - green[0]) + std::abs(beforePlay[2] - green[2]), 100.0f) << "pause shows over Get ready";
    const Picture p = Render("6", 800, " --input tests/app/play_scene6.txt", "minimap-scene-6");
    const auto afterPlay = p.Mean(pause.x0, pause.y0, pause.x1, pause.y1);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(afterPlay[k], green[k], 25.0f) << "the pause button, channel " << k;
    const auto arrow = p.Mean(92 / 1280.0f, 233 / 720.0f, 98 / 1280.0f, 238 / 720.0f);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(arrow[k], Rgb(1.0f, 0.85f, 0.2f)[k], 25.0f) << "channel " << k;
    Picture map;
    map.width = 160;
    map.height = 160;
    for (int y = 155; y < 315; ++y)
        for (int x = 15; x < 175; ++x)
            for (int c = 0; c < 4; ++c) map.rgba.push_back(p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4 + c]);
    EXPECT_GT(map.ShareUnlikeTheCommonColour(), 0.1f) << "the map shows no level";
}

// A locked level shows through a dark veil: every one of levels 2 to 20 is far darker than level 1.
TEST(RenderTest, LockedLevelsOfTheGridAreVeiled) {
    const Picture& p = ShotOf(2);
    auto brightness = [&](int column, int row) {
        const float cx = -288 + 144 * column, cy = 180 - 108 * row;
        const Region r = CentredRect(cx - 50, cy + 25, 16, 30);  // the button's upper left corner
        const auto m = p.Mean(r.x0, r.y0, r.x1, r.y1);
        return m[0] + m[1] + m[2];
    };
    const float open = brightness(0, 0);
    for (int level = 2; level <= 20; ++level) {
        SCOPED_TRACE(level);
        EXPECT_LT(brightness((level - 1) % 5, (level - 1) / 5), open * 0.5f);
    }
}

// A tap on a locked level writes its note in yellow under the grid; with no tap that strip shows
// only the bluish wall and grey bars.
TEST(RenderTest, ATapOnALockedLevelWritesItsNoteUnderTheGrid) {
    const Picture noted = Render("2", 60, " --input tests/app/tap_locked_level.txt", "level-lock-note");
    const Region strip = CentredRect(0, -245, 600, 50);
    auto yellowness = [&](const Picture& p) {
        const auto m = p.Mean(strip.x0, strip.y0, strip.x1, strip.y1);
        return m[0] - m[2];
    };
    EXPECT_GT(yellowness(noted), 4.0f);
    EXPECT_LT(yellowness(ShotOf(2)), -8.0f);
}

// Every scene of the build order draws a picture with something in it, and one contact sheet
// of them all is written next to the pictures.
TEST(RenderTest, EverySceneOfTheBuildOrderRendersAndTheContactSheetIsWritten) {
    const std::vector<Shot> shots = BuildOrder();
    ASSERT_EQ(shots.size(), 30u);
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        const Picture& p = ShotOf(shot.index);
        ASSERT_EQ(p.width, 1280);
        ASSERT_EQ(p.height, 720);
        EXPECT_GT(p.ShareUnlikeTheCommonColour(), 0.02f) << "the picture is blank or one colour";
    }

    std::vector<const Picture*> pictures;
    for (const Shot& shot : shots) pictures.push_back(&ShotOf(shot.index));
    WriteContactSheet(pictures, "contact-sheet.png");
}

// Each story level ten seconds after "play" on its mission dialog (the fight under way), on a
// contact sheet of their own.
TEST(RenderTest, EveryStoryLevelTenSecondsIntoPlayIsOnTheSecondContactSheet) {
    constexpr int kPlayTap = 700, kTenSeconds = 600;
    std::vector<Picture> shots;
    for (int scene = 3; scene <= 22; ++scene) {
        SCOPED_TRACE(scene);
        shots.push_back(Render(std::to_string(scene), kPlayTap + kTenSeconds,
                               " --input tests/app/play_scene6.txt --draw-from " + std::to_string(kPlayTap + kTenSeconds - 30),
                               "play-scene-" + std::to_string(scene)));
        EXPECT_GT(shots.back().ShareUnlikeTheCommonColour(), 0.02f) << "the picture is blank or one colour";
    }
    std::vector<const Picture*> pictures;
    for (const Picture& p : shots) pictures.push_back(&p);
    WriteContactSheet(pictures, "contact-sheet-play.png");
}

}  // namespace
