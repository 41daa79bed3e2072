#pragma once
// How much the renderer does, for machines of every speed: shadows, effects and the share of the
// window's resolution the scene is drawn at. The program picks a level from the frame time it
// measures on its first run and keeps it in its settings.
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

enum class RenderQuality { Low, Medium, High };

struct QualityLevel {
    int shadowMapSize;      // texels a side; 0 casts no sun shadows (soft blobs under figures instead)
    int shadowTaps;         // filtered taps a pixel reads of the map: 1 or 4
    bool antiAlias;
    float resolutionScale;  // of the window's size, for the scene (the UI is always sharp)
    int maxParticles;
    int maxPointLights;
    // Rasteriser threads of a software renderer (Mesa's), 0 for its own count (one a core). For a
    // small picture few threads draw nearly as fast and spend far less CPU waiting for each other.
    int softwareThreads;
};

QualityLevel LevelOf(RenderQuality quality);

// A first run, whose quality is still to be measured, starts a software renderer with this
// quality's threads (they are fixed once it starts): there the measuring ends at it.
inline constexpr RenderQuality kSoftwareQuality = RenderQuality::Low;

std::string_view QualityName(RenderQuality quality);
std::optional<RenderQuality> QualityNamed(std::string_view name);

}  // namespace desktop
