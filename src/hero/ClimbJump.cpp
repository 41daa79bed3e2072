/*
 * Runs a one-off timed jump: eight seconds after the start the animation plays, and one second
 * later the landed figure takes this one's place.
 */
#include "hero/ClimbJump.h"

#include "core/ComponentByName.h"
#include "engine/animation/Animator.h"

namespace game {

using namespace engine;

void ClimbJump::Start() {
    isJumped = false;
    StartSequence("Jump");
}

Sequence ClimbJump::Jump() {
    co_await Wait(8);
    SetBehaviourEnabled(gameObject(), "CharterScript1", false);
    GetComponent<Animator>()->Play("Jump");
    co_await Wait(1);
    jumpfigure->SetActive(true);
    isJumped = true;
    // Comes last, because hiding the object ends its own sequences.
    gameObject().SetActive(false);
}

void ClimbJump::reflect(Reflection<ClimbJump>& r) {
    r.field("jumpfigure", &ClimbJump::jumpfigure);
    r.sequence("Jump", &ClimbJump::Jump);
}
REGISTER_COMPONENT(ClimbJump)

}  // namespace game
