/*
 * Starts a looping path tween once, then turns the camera a little towards its target every frame
 * from wherever it stands.
 */
#include "hero/CamFollowScript.h"

#include "core/LookRotation.h"
#include "engine/Time.h"
#include "engine/animation/Tweens.h"

namespace game {

using namespace engine;

void CamFollowScript::Start() { Tweens::MovePath(gameObject(), "camFollow", kPathSeconds, Loop::Restart); }

void CamFollowScript::Update() {
    const glm::quat wanted = LookRotation(target->position() - transform().position());
    // A 0.02 s frame covers 0.04 of the remaining turn, so the turning slows as the view nears the
    // target.
    transform().SetRotation(glm::slerp(transform().rotation(), wanted, kTurnRate * Time::deltaTime()));
}

void CamFollowScript::reflect(Reflection<CamFollowScript>& r) { r.field("target", &CamFollowScript::target); }
REGISTER_COMPONENT(CamFollowScript)

}  // namespace game
