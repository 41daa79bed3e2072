/*
 * Maps layer names to numbers and bit masks through one process-wide table that starts with a few
 * preset names and can be renamed at run time. Lookups scan from layer 0, so with duplicate names
 * the lowest layer wins.
 */
#include "engine/render/LayerMask.h"

#include <array>

#include "engine/Debug.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayers>& Names() {
    static std::array<std::string, LayerMask::kLayers> names = [] {
        std::array<std::string, LayerMask::kLayers> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them, which is layer 3 at the start.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayers; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayers ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // Unknown names add no bit; {"Default", "UI"} gives 1 | 32 = 33.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayers) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
