/*
 * Places world points on a map around a centre: the target when set, else the object tagged
 * Player.
 */
#include "engine/ui/Minimap.h"

#include "engine/GameObject.h"
#include "Overhead.h"

namespace engine {

Transform* Minimap::Centre() const {
    if (Transform* t = target.get()) return t;
    auto player = GameObject::FindWithTag("Player");
    return player ? &player->transform() : nullptr;
}

glm::vec2 Minimap::MapPoint(glm::vec3 world) const {
    const Transform* centre = Centre();
    if (!centre || range <= 0.0f) return glm::vec2(0.0f);
    // With range 50, a point 25 units ahead gives (0, 0.5). Nothing is clamped, so points beyond
    // the range come out longer than 1.
    return OverheadOffset(*centre, world, rotateWithTarget) / range;
}

void Minimap::reflect(Reflection<Minimap>& r) {
    r.field("target", &Minimap::target);
    r.field("range", &Minimap::range);
    r.field("rotateWithTarget", &Minimap::rotateWithTarget);
    r.field("cullingMask", &Minimap::cullingMask);
}
REGISTER_COMPONENT(Minimap)

}  // namespace engine
