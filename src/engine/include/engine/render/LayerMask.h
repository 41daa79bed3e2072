#pragma once
// Layers (0..31) of objects, by name. Cameras draw and rays hit the layers whose bits their mask
// holds. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; a
// project names the others with SetLayerName.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayers = 32;
    // -1 for a name that no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a layer; out-of-range layers are refused with a log line.
    static void SetLayerName(int layer, std::string name);
    static bool Contains(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < kLayers && ((mask >> layer) & 1u) != 0;
    }
};

}  // namespace engine
