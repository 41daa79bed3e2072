/*
 * Measures the distance while stepping, and hands the player's LookAtTarget2 this object as its
 * target when close.
 */
#include "hero/followPlayer.h"

#include "hero/LookAtTarget2.h"

namespace game {

using namespace engine;

void followPlayer::Start() {
    // The static outlives this object, so each start resets it.
    distance = 5;
    ApplySpeedClass();
}

void followPlayer::Update() {
    distance = StepTowardsPlayer();
    if (distance <= 1.5f) MakePlayerFaceMe();
}

void followPlayer::MakePlayerFaceMe() {
    Ref<LookAtTarget2> look = player->gameObject().GetComponent<LookAtTarget2>();
    look->target = &transform();
    look->SetEnabled(true);
}

REGISTER_COMPONENT(followPlayer)

}  // namespace game
