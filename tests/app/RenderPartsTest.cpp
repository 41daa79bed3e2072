// The renderer's parts that work without a GPU: the surfaces made from noise, the looks of the
// level's things, the fight buttons' icons and the choice of quality.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/QualityProbe.h"
#include "render/ButtonIcons.h"
#include "render/PropLooks.h"
#include "render/RenderQuality.h"
#include "render/SurfaceTextures.h"

namespace {

using desktop::RenderQuality;
using engine::MaterialSurface;

// Every surface tiles without a seam (its edge columns differ no more than neighbours inside do)
// and keeps its material's colour on average (0.5 stands for 1).
TEST(RenderPartsTest, EverySurfaceTilesSeamlesslyAndKeepsItsMaterialsColour) {
    constexpr int kSize = 64;
    for (int kind = 1; kind < engine::kMaterialSurfaceCount; ++kind) {
        SCOPED_TRACE(kind);
        const desktop::SurfaceImage image = desktop::MakeSurfaceImage(static_cast<MaterialSurface>(kind), kSize);
        ASSERT_EQ(image.albedo.size(), std::size_t(kSize * kSize * 4));
        auto grey = [&](int x, int y) {
            const std::size_t i = (static_cast<std::size_t>(y) * kSize + x) * 4;
            return (image.albedo[i] + image.albedo[i + 1] + image.albedo[i + 2]) / 3.0;
        };
        double mean = 0, seam = 0, inside = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) mean += grey(x, y) / (kSize * kSize);
            seam += std::abs(grey(0, y) - grey(kSize - 1, y)) / kSize;
            for (int x = 0; x + 1 < kSize; ++x) inside += std::abs(grey(x, y) - grey(x + 1, y)) / (kSize * (kSize - 1));
        }
        EXPECT_GT(mean, 80.0);
        EXPECT_LT(mean, 170.0);
        EXPECT_LE(seam, inside * 3.0 + 6.0);
    }
}

// The GPU's one texel a pixel: brightness times the surface's tint gives back its colour texture
// (close, but for the hue changes within it), and the normal and roughness come through as made.
TEST(RenderPartsTest, PackedSurfacesKeepColourNormalAndRoughness) {
    constexpr int kSize = 64;
    for (int kind = 1; kind < engine::kMaterialSurfaceCount; ++kind) {
        SCOPED_TRACE(kind);
        const desktop::SurfaceImage image = desktop::MakeSurfaceImage(static_cast<MaterialSurface>(kind), kSize);
        const std::vector<std::uint8_t> packed = desktop::PackedTexels(image);
        const glm::vec3 tint = desktop::TintOf(image);
        ASSERT_EQ(packed.size(), image.albedo.size());
        double colourError = 0;
        for (std::size_t i = 0; i < packed.size(); i += 4) {
            for (int c = 0; c < 3; ++c) colourError += std::abs(packed[i] * tint[c] - image.albedo[i + c]) / (packed.size() / 4 * 3);
            ASSERT_EQ(packed[i + 1], image.detail[i + 0]);
            ASSERT_EQ(packed[i + 2], image.detail[i + 1]);
            ASSERT_EQ(packed[i + 3], image.detail[i + 2]);
        }
        EXPECT_LT(colourError, 3.0);  // of 255
    }
}

TEST(RenderPartsTest, ThingsAreKnownByTheirNamesNumberedOrNot) {
    struct Case {
        const char* name;
        bool known, bobs;
    } cases[] = {
        {"Rod", true, true},           {"Key", true, true},          {"cash", true, true},
        {"Breakable wall", true, false}, {"Breakable wall (12)", true, false}, {"Locked door (1)", true, false},
        {"Wall", false, false},        {"Rod (x", false, false},     {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const desktop::PropLook* look = desktop::FindPropLook(c.name);
        ASSERT_EQ(look != nullptr, c.known);
        if (look) {
            EXPECT_EQ(look->bobs, c.bobs);
        }
    }
    EXPECT_EQ(desktop::FindPropLook("Breakable wall (3)")->surface, MaterialSurface::Cracked);
}

TEST(RenderPartsTest, FightAndToolButtonsGetTheirIcons) {
    using desktop::ButtonIcon;
    struct Case {
        const char* name;
        ButtonIcon icon;
    } cases[] = {
        {"btn_punchBtn2", ButtonIcon::Fist}, {"kickbtn", ButtonIcon::Boot},  {"stickbtn", ButtonIcon::Rod},
        {"btn_Rod", ButtonIcon::Rod},        {"btn_WallBreak", ButtonIcon::Hammer}, {"hammerbtn", ButtonIcon::Hammer},
        {"keybtn", ButtonIcon::Key},         {"pausebtn", ButtonIcon::None}, {"Key", ButtonIcon::None},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::IconForButton(c.name), c.icon) << c.name;
}

// The probe waits out the settling frames, then takes the median, so a few slow frames (a level
// loading its navigation mesh) do not lower the quality.
TEST(RenderPartsTest, AFastMachineKeepsTheHighQualityDespiteAFewSlowFrames) {
    desktop::QualityProbe probe;
    for (int i = 0; i < desktop::QualityProbe::kSettleFrames; ++i) EXPECT_FALSE(probe.Add({500.0, 500.0}));
    for (int i = 0; i + 1 < desktop::QualityProbe::kSampleFrames; ++i)
        EXPECT_FALSE(probe.Add(i % 10 == 0 ? desktop::FrameCost{90.0, 90.0} : desktop::FrameCost{6.0, 3.0}));
    const auto verdict = probe.Add({6.0, 3.0});
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->quality, RenderQuality::High);
    EXPECT_TRUE(verdict->final);
}

// A quality whose first frames all cost several budgets is left after a handful of them; frames
// nearer the budget, or one fast frame among them, wait for the whole sample.
TEST(RenderPartsTest, AQualityFarOverTheBudgetIsLeftAfterAFewFrames) {
    const desktop::FrameCost farOver{9.0, 100.0}, over{9.0, 30.0}, fast{5.0, 5.0};
    struct Case {
        const char* frames;
        std::vector<desktop::FrameCost> costs;  // repeated
        int framesToVerdict;
    } cases[] = {
        {"all far over", {farOver}, desktop::QualityProbe::kQuickFrames},
        {"over, not far", {over}, desktop::QualityProbe::kSampleFrames},
        {"one fast frame among them", {farOver, farOver, fast}, desktop::QualityProbe::kSampleFrames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        desktop::QualityProbe probe;
        for (int i = 0; i < desktop::QualityProbe::kSettleFrames; ++i) EXPECT_FALSE(probe.Add(farOver));
        int frames = 0;
        std::optional<desktop::QualityProbe::Verdict> verdict;
        while (!verdict && frames < 100) verdict = probe.Add(c.costs[frames++ % c.costs.size()]);
        ASSERT_TRUE(verdict);
        EXPECT_EQ(frames, c.framesToVerdict);
        EXPECT_EQ(verdict->quality, RenderQuality::Medium);
        EXPECT_FALSE(verdict->final);
    }
}

// A software renderer draws quickly on the clock but on many cores: the probe steps down, measuring
// each quality in turn, until the CPU time fits (or the lowest is reached).
TEST(RenderPartsTest, TheQualityStepsDownUntilTheFramesCpuTimeFits) {
    struct Case {
        const char* machine;
        desktop::FrameCost high, medium, low;
        RenderQuality chosen;
        int measured;  // qualities tried
    } cases[] = {
        {"many slow cores", {9.0, 90.0}, {8.0, 40.0}, {5.0, 11.0}, RenderQuality::Low, 3},
        {"a slow GPU", {30.0, 2.0}, {10.0, 2.0}, {6.0, 2.0}, RenderQuality::Medium, 2},
        {"too slow for any", {90.0, 90.0}, {60.0, 60.0}, {40.0, 40.0}, RenderQuality::Low, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        desktop::QualityProbe probe;
        std::optional<desktop::QualityProbe::Verdict> verdict;
        int measured = 0;
        while (!verdict || !verdict->final) {
            const RenderQuality now = probe.quality();
            const desktop::FrameCost cost = now == RenderQuality::High ? c.high : now == RenderQuality::Medium ? c.medium : c.low;
            verdict = probe.Add(cost);
            if (verdict) {
                ++measured;
                EXPECT_EQ(verdict->quality, probe.quality());
            }
            ASSERT_LT(measured, 4);
        }
        EXPECT_EQ(verdict->quality, c.chosen);
        EXPECT_EQ(measured, c.measured);
    }
    for (RenderQuality q : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High})
        EXPECT_EQ(desktop::QualityNamed(desktop::QualityName(q)), q);
    EXPECT_FALSE(desktop::QualityNamed("auto"));
}

}  // namespace
