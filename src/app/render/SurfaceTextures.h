#pragma once
// The surfaces' textures, made from noise the first time the renderer starts (then read from the
// user's cache folder, `$XDG_CACHE_HOME/cellbreak`): for each surface kind a
// colour texture (a multiplier of the material's colour, 0.5 meaning 1) and a detail texture
// (normal x and y, roughness), tiling seamlessly, in two texture arrays with one layer per kind.
#include <array>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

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

    void Bind(GLenum albedoUnit, GLenum detailUnit) const;

private:
    GLuint albedo_ = 0, detail_ = 0;
};

}  // namespace desktop
