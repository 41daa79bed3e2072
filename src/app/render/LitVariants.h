#pragma once
// The lit fragment shader's variants (shaders::kWorldVariants) over one vertex shader. A software
// renderer runs both sides of every branch, so each run of shapes is drawn by the variant that
// holds only what it needs: its surface kind and the quality's shadow taps.
#include <array>
#include <initializer_list>
#include <string>

#include "render/GlResources.h"

namespace desktop {

// How a run of opaque shapes is shaded.
enum class SurfaceKind { Plain, Textured, Emissive };
inline constexpr int kSurfaceKinds = 3;

// The kind of an instance: emissive by its look, textured when it has a surface layer.
SurfaceKind KindOf(const Instance& instance);

class LitVariants {
public:
    // Builds the variants of `kinds` (with 0, 1 and 4 shadow taps), and the see-through one when
    // `seeThrough`, over the vertex shader body `vertex`.
    LitVariants(const std::string& vertex, std::initializer_list<SurfaceKind> kinds, bool seeThrough);

    // The variant for `kind` with `shadowTaps` (0 for a view without sun shadows); only kinds built.
    const ShaderProgram& For(SurfaceKind kind, int shadowTaps) const;
    // Lit without shadow, lamps or surface detail: the fading and see-through shapes.
    const ShaderProgram& SeeThrough() const;
    // Every variant that was asked for compiled and linked.
    bool ok() const { return ok_; }

private:
    std::array<ShaderProgram, 8> programs_;  // in the order of shaders::kWorldVariants
    bool ok_ = true;
};

}  // namespace desktop
