#include "hero/CameraWallFade.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"

namespace game {

using namespace engine;

namespace {
// Heights on the hero the camera must see: feet, waist and head.
constexpr float kSightHeights[] = {0.2f, 1.0f, 1.7f};
constexpr int kMostHitsPerRay = 8;
constexpr float kStepPast = 0.02f;

bool IsFigure(const GameObject& object) {
    return object.GetComponentInParent<CharacterController>() || object.GetComponentInParent<NavMeshAgent>();
}

bool IsPartOf(const GameObject& object, const Transform& root) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t == &root) return true;
    return false;
}

void AddRenderers(GameObject& object, std::vector<Renderer*>& out) {
    for (Renderer* r : object.GetComponents<Renderer>())
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    for (Transform* child : object.transform().children()) AddRenderers(child->gameObject(), out);
}
}  // namespace

// Rays go from the hero out to the camera, so a wall the camera has backed into is found too.
std::vector<Renderer*> CameraWallFade::InTheWay() const {
    std::vector<Renderer*> found;
    if (!target) return found;
    const glm::vec3 eye = transform().position();
    for (float height : kSightHeights) {
        glm::vec3 from = target->position() + glm::vec3(0, height, 0);
        for (int i = 0; i < kMostHitsPerRay; ++i) {
            const glm::vec3 toEye = eye - from;
            const float length = glm::length(toEye);
            if (length < kStepPast) break;
            RaycastHit hit;
            if (!Physics::Raycast(from, toEye / length, hit, length)) break;
            GameObject& struck = hit.gameObject();
            if (!hit.collider->isTrigger && !IsFigure(struck) && !IsPartOf(struck, *target)) AddRenderers(struck, found);
            from = hit.point + toEye / length * kStepPast;
        }
    }
    return found;
}

void CameraWallFade::LateUpdate() {
    const std::vector<Renderer*> inTheWay = InTheWay();
    for (Renderer* r : inTheWay)
        if (std::none_of(faded_.begin(), faded_.end(), [r](const Ref<Renderer>& f) { return f.get() == r; }))
            faded_.emplace_back(r);
    const float step = fadeSpeed * (1.0f - seeThrough) * Time::unscaledDeltaTime();
    std::erase_if(faded_, [&](Ref<Renderer>& r) {
        if (!r) return true;
        const bool blocks = std::find(inTheWay.begin(), inTheWay.end(), r.get()) != inTheWay.end();
        r->fade = blocks ? std::max(seeThrough, r->fade - step) : std::min(1.0f, r->fade + step);
        return !blocks && r->fade >= 1.0f;
    });
}

void CameraWallFade::reflect(Reflection<CameraWallFade>& r) {
    r.field("target", &CameraWallFade::target);
    r.field("seeThrough", &CameraWallFade::seeThrough);
    r.field("fadeSpeed", &CameraWallFade::fadeSpeed);
}
REGISTER_COMPONENT(CameraWallFade)

}  // namespace game
