// cellbreak-level picture: the level from above on the left, through its level camera on the right.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <stb/stb_image.h>

namespace {

// The share of a half's pixels unlike its most common colour (in steps of 16 per channel).
float Variety(const unsigned char* rgba, int width, int height, int x0, int x1) {
    std::map<int, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
            ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
        }
    int most = 0;
    for (auto& [colour, n] : counts) most = std::max(most, n);
    return 1.0f - float(most) / float((x1 - x0) * height);
}

TEST(LevelPictureTest, TheLevelShowsFromAboveAndThroughItsCamera) {
    const std::filesystem::path out =
        std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / ("level-picture." + std::to_string(getpid()) + ".png");
    std::filesystem::create_directories(out.parent_path());
    const std::string command = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" CELLBREAK_LEVEL_BINARY
                                "' picture docs/levels/structure.toml '" + out.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int width = 0, height = 0, channels = 0;
    unsigned char* rgba = stbi_load(out.string().c_str(), &width, &height, &channels, 4);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(width, 2 * height);
    EXPECT_GT(Variety(rgba, width, height, 0, width / 2), 0.2f);      // walls, floors and doors from above
    EXPECT_GT(Variety(rgba, width, height, width / 2, width), 0.2f);  // the level camera's view
    stbi_image_free(rgba);
    std::filesystem::rename(out, out.parent_path() / "level-picture.png");
}

}  // namespace
