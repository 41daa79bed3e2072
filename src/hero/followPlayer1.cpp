/*
 * Keeps the distance returned by each frame's shared step in a static.
 */
#include "hero/followPlayer1.h"

namespace game {

void followPlayer1::Start() {
    distance = 15;
    ApplySpeedClass();
}

void followPlayer1::Update() { distance = StepTowardsPlayer(); }

REGISTER_COMPONENT(followPlayer1)

}  // namespace game
