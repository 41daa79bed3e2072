// Renders scenes with the real desktop program on an offscreen window (Mesa) and checks the
// pictures. The PNGs stay under the build folder for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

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
};

Picture Render(const std::string& scene, int frames = 30) {
    const std::filesystem::path out = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / ("scene-" + scene + ".png");
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::remove(out);
    const std::filesystem::path home = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "home";
    // The child may be an instrumented build: Mesa's own allocations are not ours to report.
    const std::string command = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                                "XDG_CONFIG_HOME=" + (home / "config").string() + " XDG_DATA_HOME=" + (home / "data").string() +
                                " '" CELLBREAK_BINARY "' --scene " + scene + " --frames " + std::to_string(frames) +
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
    return p;
}

TEST(RenderTest, EveryRenderedSceneShowsAPicture) {
    for (const char* scene : {"0", "2"}) {
        SCOPED_TRACE(scene);
        const Picture p = Render(scene);
        ASSERT_EQ(p.width, 1280);
        ASSERT_EQ(p.height, 720);
        EXPECT_GT(p.Variation(), 4.0f) << "the picture is blank";
    }
}

}  // namespace
