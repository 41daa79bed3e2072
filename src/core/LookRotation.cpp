/*
 * Wraps glm's left-handed look rotation, answering identity for a near-zero direction and swapping
 * in +z when up is parallel to it.
 */
#include "core/LookRotation.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace game {

glm::quat LookRotation(glm::vec3 direction, glm::vec3 up) {
    if (glm::dot(direction, direction) < 1e-12f) return glm::quat(1, 0, 0, 0);
    direction = glm::normalize(direction);
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};  // straight up or down
    return glm::quatLookAtLH(direction, up);
}

}  // namespace game
