#include "hero/CameraWallFade.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "hero/CameraSight.h"

namespace game {

using namespace engine;

namespace {
// Heights on the hero the camera must see: feet, waist and head.
constexpr float kSightHeights[] = {0.2f, 1.0f, 1.7f};
constexpr int kMostHitsPerRay = 8;
constexpr float kStepPast = 0.02f;

void AddRenderers(GameObject& object, std::vector<Renderer*>& out) {
    for (Renderer* r : object.GetComponents<Renderer>())
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    for (Transform* child : object.transform().children()) AddRenderers(child->gameObject(), out);
}
}  // namespace

// Every solid thing standing in the way from `from` to `to`, its renderers added to `out`.
void CameraWallFade::AddAlong(glm::vec3 from, glm::vec3 to, std::vector<Renderer*>& out) const {
    for (int i = 0; i < kMostHitsPerRay; ++i) {
        const glm::vec3 way = to - from;
        const float length = glm::length(way);
        if (length < kStepPast) break;
        RaycastHit hit;
        if (!Physics::Raycast(from, way / length, hit, length)) break;
        GameObject& struck = hit.gameObject();
        if (!hit.collider->isTrigger && camera_sight::StandsInTheWay(struck, *target)) AddRenderers(struck, out);
        from = hit.point + way / length * kStepPast;
    }
}

// Rays go both ways: from the hero out, so a wall the camera has backed into is found, and from
// the camera in, so a door swinging through the hero is found too (a ray misses what it starts in).
std::vector<Renderer*> CameraWallFade::InTheWay() const {
    std::vector<Renderer*> found;
    if (!target) return found;
    const glm::vec3 eye = transform().position();
    for (float height : kSightHeights) {
        const glm::vec3 sight = target->position() + glm::vec3(0, height, 0);
        AddAlong(sight, eye, found);
        AddAlong(eye, sight, found);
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
