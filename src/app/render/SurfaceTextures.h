#pragma once
// The surfaces' textures, made from noise the first time the renderer starts (then read from the
// user's cache folder, `$XDG_CACHE_HOME/cellbreak`): for each surface kind a
// colour texture (a multiplier of the material's colour, 0.5 meaning 1) and a detail texture
// (normal x and y, roughness), tiling seamlessly. The GPU gets them packed into one texture array
// with one layer per kind, so that a pixel reads one texel: the colour's brightness, normal x and
// y, roughness; the colour's hue is the kind's tint, given per instance.
#include <array>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec3.hpp>

#include "engine/assets/Assets.h"

namespace desktop {

struct SurfaceImage {
    int size = 0;
    std::vector<std::uint8_t> albedo;  // RGBA, size × size
    std::vector<std::uint8_t> detail;  // RGBA: normal x, normal y, roughness, height
};

// One surface kind's textures (not None), made on the CPU.
SurfaceImage MakeSurfaceImage(engine::MaterialSurface surface, int size);

// The texture array layer of a surface, -1 for None.
inline int SurfaceLayer(engine::MaterialSurface surface) { return static_cast<int>(surface) - 1; }
// How many world units one copy of a surface's texture covers.
float SurfaceRepeat(engine::MaterialSurface surface);

class SurfaceTextures {
public:
    // Reads or makes every kind at `size` texels (kinds in parallel) and uploads them with mipmaps.
    explicit SurfaceTextures(int size);
    ~SurfaceTextures();
    SurfaceTextures(const SurfaceTextures&) = delete;
    SurfaceTextures& operator=(const SurfaceTextures&) = delete;

    void Bind(GLenum unit) const;
    // Each layer's tint: its colour texture's mean hue over its brightness.
    const std::vector<glm::vec3>& tints() const { return tints_; }

private:
    GLuint packed_ = 0;
    std::vector<glm::vec3> tints_;
};

// One surface's texels as the GPU reads them (brightness, normal x and y, roughness) and its tint:
// brightness times tint is the colour texture, but for the hue changes within it.
std::vector<std::uint8_t> PackedTexels(const SurfaceImage& image);
glm::vec3 TintOf(const SurfaceImage& image);

}  // namespace desktop
