/*
 * Gathers frame costs for one quality at a time and, from their medians or a run of far too costly
 * first frames, either keeps that quality or steps down one and starts a new batch.
 */
#include "desktop/QualityProbe.h"

#include <algorithm>

namespace desktop {

namespace {

double Median(std::vector<double> values) {
    // Needs at least one value; of 40 it takes the 21st smallest.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

std::optional<QualityProbe::Verdict> QualityProbe::Add(FrameCost cost) {
    if (settle_ > 0) {
        --settle_;
        return std::nullopt;
    }
    samples_.push_back(cost);
    // Far over means past 35 ms on the clock or 37.5 ms of CPU time. One cheaper frame clears the
    // flag for the whole batch.
    allFarOver_ = allFarOver_ && (cost.wallMs > kFarOver * kFrameBudget.wallMs || cost.cpuMs > kFarOver * kFrameBudget.cpuMs);
    // Low has nothing below it, so it is not cut short.
    const bool hopeless = allFarOver_ && static_cast<int>(samples_.size()) == kQuickFrames && quality_ != RenderQuality::Low;
    if (!hopeless && static_cast<int>(samples_.size()) < kSampleFrames) return std::nullopt;
    std::vector<double> wall, cpu;
    for (const FrameCost& sample : samples_) wall.push_back(sample.wallMs), cpu.push_back(sample.cpuMs);
    samples_.clear();
    allFarOver_ = true;
    const bool fits = !hopeless && Median(wall) <= kFrameBudget.wallMs && Median(cpu) <= kFrameBudget.cpuMs;
    if (fits || quality_ == RenderQuality::Low) return Verdict{quality_, true};
    quality_ = quality_ == RenderQuality::High ? RenderQuality::Medium : RenderQuality::Low;
    settle_ = kResettleFrames;
    return Verdict{quality_, false};
}

}  // namespace desktop
