#pragma once
// Picks the picture's quality on a first run: it times the renderer's frames of the first story
// level played (after a settling-in), and once it has enough, names the quality whose budget the
// median frame fits.
#include <optional>
#include <vector>

#include "render/RenderQuality.h"

namespace desktop {

class QualityProbe {
public:
    static constexpr int kSettleFrames = 30, kSampleFrames = 60;

    // A drawn frame of `milliseconds`; the quality once the probe has decided, else nothing.
    std::optional<RenderQuality> Add(double milliseconds);

private:
    int settled_ = 0;
    std::vector<double> samples_;
};

}  // namespace desktop
