/*
 * Turns a quality into its settings and its name, and a name back into its quality.
 */
#include "render/RenderQuality.h"

namespace desktop {

QualityLevel LevelOf(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low: return {0, 1, false, 0.5f, 150, 2, 2};
        case RenderQuality::Medium: return {1024, 1, true, 0.8f, 400, 4, 4};
        // Leaves the switch for the return below, so a value outside the enum gets High's settings
        // too.
        case RenderQuality::High: break;
    }
    return {2048, 1, true, 1.0f, 1200, 8, 0};
}

std::string_view QualityName(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low: return "low";
        case RenderQuality::Medium: return "medium";
        case RenderQuality::High: break;
    }
    return "high";
}

// The match is exact, capitals included; an unknown name gives nullopt.
std::optional<RenderQuality> QualityNamed(std::string_view name) {
    for (RenderQuality q : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High})
        if (QualityName(q) == name) return q;
    return std::nullopt;
}

}  // namespace desktop
