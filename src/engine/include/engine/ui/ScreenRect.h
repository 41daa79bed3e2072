#pragma once
// A rectangle in the engine UI's reference screen: 1280 x 720 units, origin at the bottom-left
// corner like the pointer. The pointer's pixels are mapped onto it by stretching.
#include <glm/vec2.hpp>

namespace engine {

struct ScreenRect {
    static constexpr glm::vec2 kReference{1280.0f, 720.0f};

    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const ScreenRect&) const = default;

    // A pointer position in pixels of a screen of `screenPixels`, in reference units.
    static glm::vec2 ToReference(glm::vec2 pixels, glm::vec2 screenPixels) {
        if (screenPixels.x <= 0 || screenPixels.y <= 0) return pixels;
        return pixels * kReference / screenPixels;
    }
};

}  // namespace engine
