#include "desktop/QualityProbe.h"

#include <algorithm>

namespace desktop {

std::optional<RenderQuality> QualityProbe::Add(double milliseconds) {
    if (settled_ < kSettleFrames) {
        ++settled_;
        return std::nullopt;
    }
    samples_.push_back(milliseconds);
    if (static_cast<int>(samples_.size()) < kSampleFrames) return std::nullopt;
    std::nth_element(samples_.begin(), samples_.begin() + samples_.size() / 2, samples_.end());
    const double median = samples_[samples_.size() / 2];
    samples_.clear();
    settled_ = 0;
    return QualityForFrameTime(median);
}

}  // namespace desktop
