#pragma once
// The lit fragment shader's variants (shaders::kWorldVariants, with a lamp count) over one vertex
// shader. A software renderer runs both sides of every branch and every turn of a loop, so each
// run of shapes is drawn by the variant that holds only what it needs: its surface kind, the
// quality's shadow taps and as many lamps as light the view. A variant is built when first asked
// for (and kept in the program cache).
#include <map>
#include <string>
#include <utility>

#include "render/GlResources.h"

namespace desktop {

// How a run of opaque shapes is shaded.
enum class SurfaceKind { Plain, Textured, Emissive };
inline constexpr int kSurfaceKinds = 3;

// The kind of an instance: emissive by its look, textured when it has a surface layer.
SurfaceKind KindOf(const Instance& instance);

// The lamp count of the variant that lights `lamps` lamps: just as many (each lamp costs every
// pixel of the run), up to kMostLamps.
inline constexpr int kMostLamps = 8;
int LampVariantFor(int lamps);

class LitVariants {
public:
    // Over the vertex shader body `vertex`; `stageDefines` go in front of both stages.
    explicit LitVariants(std::string vertex, std::string stageDefines = {});

    // The variant for `kind` with `shadowTaps` (0 for a view without sun shadows) and `lamps`
    // (a count LampVariantFor gave).
    const ShaderProgram& For(SurfaceKind kind, int shadowTaps, int lamps) const;
    // Lit without shadow, lamps or surface detail: the fading and see-through shapes.
    const ShaderProgram& SeeThrough() const;
    // The plainest variant compiled and linked (a broken shader shows at once).
    bool ok() const { return ok_; }

private:
    const ShaderProgram& Built(int variant, int lamps) const;

    std::string vertex_, stageDefines_;
    mutable std::map<std::pair<int, int>, ShaderProgram> programs_;  // by variant and lamp count
    bool ok_ = false;
};

}  // namespace desktop
