#include "render/LitVariants.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/Assets.h"
#include "render/Shaders.h"

namespace desktop {

namespace {

constexpr int kEmissiveVariant = 6, kSeeThroughVariant = 7;
static_assert(std::size(shaders::kWorldVariants) == 8);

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

LitVariants::LitVariants(const std::string& vertex, std::initializer_list<SurfaceKind> kinds, bool seeThrough) {
    const auto build = [&](int variant) {
        programs_[static_cast<std::size_t>(variant)] =
            ShaderProgram(vertex.c_str(), (std::string(shaders::kWorldVariants[variant]) + shaders::kWorldFragment).c_str());
        ok_ = ok_ && programs_[static_cast<std::size_t>(variant)].ok();
    };
    for (SurfaceKind kind : kinds) {
        if (kind == SurfaceKind::Emissive) build(kEmissiveVariant);
        else
            for (int taps : {0, 1, 4}) build(VariantOf(kind, taps));
    }
    if (seeThrough) build(kSeeThroughVariant);
}

const ShaderProgram& LitVariants::For(SurfaceKind kind, int shadowTaps) const {
    return programs_[static_cast<std::size_t>(VariantOf(kind, shadowTaps))];
}

const ShaderProgram& LitVariants::SeeThrough() const { return programs_[kSeeThroughVariant]; }

}  // namespace desktop
