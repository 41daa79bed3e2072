#pragma once
// Picks the picture's quality on a first run from what the frames of the first story level played
// really cost. It starts at the highest quality; after a settling-in it times the frames, and
// while their median costs more than a frame may, it tries the next lower quality, until one fits
// or the lowest is reached. A quality whose first frames all cost several times the budget is
// left at once: on a slow machine its frames are few and far between.
#include <optional>
#include <vector>

#include "render/RenderQuality.h"

namespace desktop {

// A whole frame (the game's frame, drawing it and waiting for it to be drawn, the buffer swap):
// wall-clock time short of the swap, which may wait for the display, and the CPU time all the
// program's threads spent (a software renderer draws on the CPU, on many threads, so its frame
// can be quick on the clock and still cost several cores).
struct FrameCost {
    double wallMs = 0;
    double cpuMs = 0;
};

// What a frame may cost to play at 60 frames a second (16.7 ms a frame) with a little to spare:
// on the clock, and in CPU time so that the whole game plays on about one core.
inline constexpr FrameCost kFrameBudget{14.0, 15.0};

class QualityProbe {
public:
    static constexpr int kSettleFrames = 30, kResettleFrames = 10, kSampleFrames = 40, kQuickFrames = 5;
    static constexpr double kFarOver = 2.5;  // times the budget that leaves a quality after kQuickFrames

    struct Verdict {
        RenderQuality quality;
        bool final;  // the quality to keep; otherwise the one to try next
    };
    // A drawn frame's cost at quality(); a verdict when the probe has one, else nothing.
    std::optional<Verdict> Add(FrameCost cost);
    // The quality being measured.
    RenderQuality quality() const { return quality_; }

private:
    RenderQuality quality_ = RenderQuality::High;
    int settle_ = kSettleFrames;
    std::vector<FrameCost> samples_;
    bool allFarOver_ = true;  // every sample so far at this quality
};

}  // namespace desktop
