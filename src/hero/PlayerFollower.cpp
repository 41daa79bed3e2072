/*
 * Moves the object straight towards the player by a fixed step per call and hands back the
 * distance from before that step.
 */
#include "hero/PlayerFollower.h"

#include <array>

#include <glm/geometric.hpp>

namespace game {

using namespace engine;

namespace {
constexpr std::array<float, 5> kStepBySpeedClass = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f};
}

void PlayerFollower::ApplySpeedClass() {
    // Class 3 picks 0.03.
    if (tag >= 1 && tag <= static_cast<int>(kStepBySpeedClass.size())) stepSpeed = kStepBySpeedClass[tag - 1];
}

float PlayerFollower::StepTowardsPlayer() {
    const glm::vec3 from = transform().position();
    const glm::vec3 to = player->position();
    // The zero test below keeps a negative step from dividing by zero.
    const float measured = glm::distance(from, to);
    // Never steps past the player.
    const glm::vec3 next = measured <= stepSpeed || measured == 0.0f ? to : from + (to - from) / measured * stepSpeed;
    transform().SetPosition(next);
    return measured;
}

}  // namespace game
