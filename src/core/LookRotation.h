#pragma once
// The rotation whose forward (+z) axis points along `direction`, its up axis toward `up`.
#include <glm/gtc/quaternion.hpp>

namespace game {

glm::quat LookRotation(glm::vec3 direction, glm::vec3 up = {0, 1, 0});

}  // namespace game
