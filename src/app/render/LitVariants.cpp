/*
 * Picks and builds the fragment shader for each run of shapes. VariantOf turns a surface kind and
 * a shadow tap count into an index of the variant table. For hands that index and a lamp count to
 * Built, which compiles the program on first request and answers from the map after that.
 */
#include "render/LitVariants.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/Assets.h"
#include "render/Shaders.h"

namespace desktop {

namespace {

constexpr int kEmissiveVariant = 6, kSeeThroughVariant = 7;
static_assert(std::size(shaders::kWorldVariants) == 8);

// Plain takes 0 to 2 and textured 3 to 5, for no taps, 1 to 3 taps, and 4 or more. Textured with 2
// taps gives 3 + 1 = 4.
int VariantOf(SurfaceKind kind, int shadowTaps) {
    if (kind == SurfaceKind::Emissive) return kEmissiveVariant;
    return (kind == SurfaceKind::Textured ? 3 : 0) + (shadowTaps >= 4 ? 2 : std::clamp(shadowTaps, 0, 1));
}

}  // namespace

SurfaceKind KindOf(const Instance& instance) {
    if (static_cast<engine::MaterialLook>(static_cast<int>(instance.params.x + 0.5f)) == engine::MaterialLook::Emissive)
        return SurfaceKind::Emissive;
    return instance.params.z >= 0.0f ? SurfaceKind::Textured : SurfaceKind::Plain;
}

int LampVariantFor(int lamps) { return std::clamp(lamps, 0, kMostLamps); }

LitVariants::LitVariants(std::string vertex, std::string stageDefines)
    : vertex_(std::move(vertex)), stageDefines_(std::move(stageDefines)) { ok_ = Built(VariantOf(SurfaceKind::Plain, 0), 0).ok(); }

const ShaderProgram& LitVariants::Built(int variant, int lamps) const {
    auto [it, added] = programs_.try_emplace({variant, lamps});
    if (added) {
        const std::string defines =
            stageDefines_ + shaders::kWorldVariants[variant] + "#define POINT_LIGHTS " + std::to_string(lamps) + "\n";
        it->second = ShaderProgram((stageDefines_ + vertex_).c_str(), (defines + shaders::kWorldFragment).c_str());
    }
    // Map nodes never move, so references given out earlier survive later builds.
    return it->second;
}

const ShaderProgram& LitVariants::For(SurfaceKind kind, int shadowTaps, int lamps) const {
    // Unlit variants have no lamps to count.
    return Built(VariantOf(kind, shadowTaps), kind == SurfaceKind::Emissive ? 0 : lamps);
}

const ShaderProgram& LitVariants::SeeThrough() const { return Built(kSeeThroughVariant, 0); }

}  // namespace desktop
