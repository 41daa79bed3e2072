#include "engine/ui/Radar.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "Overhead.h"

namespace engine {

void Radar::LateUpdate() {
    blips_.clear();
    if (range <= 0.0f) return;
    for (const Ref<GameObject>& other : GameObject::FindGameObjectsWithTag(targetTag)) {
        if (other.get() == &gameObject()) continue;
        const glm::vec2 offset = OverheadOffset(transform(), other->transform().position(), true);
        if (glm::length(offset) <= range) blips_.push_back(offset / range);
    }
}

glm::vec2 Radar::Blip(glm::vec3 world) const {
    return range > 0.0f ? OverheadOffset(transform(), world, true) / range : glm::vec2(0.0f);
}

void Radar::reflect(Reflection<Radar>& r) {
    r.field("targetTag", &Radar::targetTag);
    r.field("range", &Radar::range);
}
REGISTER_COMPONENT(Radar)

}  // namespace engine
