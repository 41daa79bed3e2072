/*
 * Slerps the object towards facing its target after the other components have run, covering a
 * share of the remaining angle each frame.
 */
#include "hero/LookAtTarget2.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/LookRotation.h"
#include "engine/Time.h"

namespace game {

using namespace engine;

void LookAtTarget2::LateUpdate() {
    if (!target) return;
    const glm::vec3 toTarget = target->position() - transform().position();
    if (glm::length(toTarget) <= 0.001f) return;
    // At speed 8 a 0.02 s frame turns 0.16 of the way; the cap keeps long frames from
    // overshooting.
    const float t = std::min(speed * Time::deltaTime(), 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), LookRotation(toTarget), t));
}

void LookAtTarget2::reflect(Reflection<LookAtTarget2>& r) {
    r.field("target", &LookAtTarget2::target);
    r.field("speed", &LookAtTarget2::speed);
}
REGISTER_COMPONENT(LookAtTarget2)

}  // namespace game
