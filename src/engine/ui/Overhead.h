#pragma once
// The top-down offset of a world point from an observer, for the minimap and the radar.
#include <cmath>

#include <glm/vec2.hpp>

#include "engine/Transform.h"

namespace engine {

// x to the right, y ahead (of the observer's heading when `turn`, else of world +z), world units.
inline glm::vec2 OverheadOffset(const Transform& observer, glm::vec3 world, bool turn) {
    const glm::vec3 d = world - observer.position();
    if (!turn) return {d.x, d.z};
    const glm::vec3 f = observer.forward();
    const float yaw = std::atan2(f.x, f.z);
    const float c = std::cos(yaw), s = std::sin(yaw);
    return {d.x * c - d.z * s, d.x * s + d.z * c};
}

}  // namespace engine
