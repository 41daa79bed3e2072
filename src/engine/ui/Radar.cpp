/*
 * Rebuilds the list of radar blips every late update from the tagged objects, leaving out itself,
 * beaten targets and those beyond the range.
 */
#include "engine/ui/Radar.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "Overhead.h"

namespace engine {

namespace {
// Colliders of its own, every one switched off.
bool Beaten(const GameObject& target) {
    const auto colliders = target.GetComponents<Collider>();
    for (const Collider* c : colliders)
        if (c->enabled()) return false;
    // A target without colliders is not beaten, so it still shows.
    return !colliders.empty();
}
}  // namespace

void Radar::LateUpdate() {
    // Cleared before the range check, so a range of zero leaves no old blips behind.
    blips_.clear();
    if (range <= 0.0f) return;
    for (const Ref<GameObject>& other : GameObject::FindGameObjectsWithTag(targetTag)) {
        if (other.get() == &gameObject() || Beaten(*other)) continue;
        const glm::vec2 blip = Blip(other->transform().position());
        if (glm::length(blip) <= 1.0f) blips_.push_back(blip);
    }
}

glm::vec2 Radar::Blip(glm::vec3 world) const {
    if (range <= 0.0f) return glm::vec2(0.0f);
    const glm::vec2 offset = OverheadOffset(transform(), world, true);
    const float share = glm::length(offset) / range;
    // Dividing by the root of the share spreads near targets outwards: at range 100, one 25 units
    // ahead lands at 0.5, not 0.25, while one at 100 stays at 1. A target at the same spot gives
    // zero.
    return share > 0.0f ? offset / range / std::sqrt(share) : glm::vec2(0.0f);
}

void Radar::reflect(Reflection<Radar>& r) {
    r.field("targetTag", &Radar::targetTag);
    r.field("range", &Radar::range);
}
REGISTER_COMPONENT(Radar)

}  // namespace engine
