#include "hero/CameraClearance.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "hero/CameraSight.h"
#include "hero/SmoothFollow.h"

namespace game {

using namespace engine;

namespace {
constexpr float kGap = 0.05f;       // kept between the sphere and what it met
constexpr int kSwingSteps = 12;     // places tried between the chosen one and the steepest
constexpr int kSwingRefines = 6;    // halvings between the last blocked place and the first clear one
constexpr float kMostSwing = 0.9f;  // the steepest view still looks at the hero from behind

// Degrees below the horizon of a direction.
float Dip(glm::vec3 d) { return glm::degrees(std::atan2(-d.y, glm::length(glm::vec2(d.x, d.z)))); }
}  // namespace

float CameraClearance::ClearLength(glm::vec3 from, glm::vec3 to) const {
    const float length = glm::length(to - from);
    if (length < 1e-3f) return length;
    // What the sphere touches where it starts stands beside the hero's head, not in the line.
    for (const RaycastHit& hit : Physics::SphereCastAll(from, radius, (to - from) / length, length))
        if (hit.distance > 0 && camera_sight::StandsInTheWay(hit.gameObject(), *target))
            return std::max(0.0f, hit.distance - kGap);
    return length;
}

glm::vec3 CameraClearance::Swung(glm::vec3 head, glm::vec3 chosen, float swing) {
    return {glm::mix(chosen.x, head.x, swing), chosen.y, glm::mix(chosen.z, head.z, swing)};
}

bool CameraClearance::ClearAt(glm::vec3 head, glm::vec3 chosen, float swing) const {
    const glm::vec3 place = Swung(head, chosen, swing);
    return ClearLength(head, place) >= glm::length(place - head) - 1e-3f;
}

// The first clear place along the swing, then the edge between it and the blocked one before, so
// that the swing changes smoothly as the hero walks.
float CameraClearance::LeastSwing(glm::vec3 head, glm::vec3 chosen) const {
    if (ClearAt(head, chosen, 0.0f)) return 0.0f;
    for (int i = 1; i <= kSwingSteps; ++i) {
        float clear = kMostSwing * float(i) / kSwingSteps;
        if (!ClearAt(head, chosen, clear)) continue;
        float blocked = kMostSwing * float(i - 1) / kSwingSteps;
        for (int k = 0; k < kSwingRefines; ++k) {
            const float middle = 0.5f * (blocked + clear);
            (ClearAt(head, chosen, middle) ? clear : blocked) = middle;
        }
        return clear;
    }
    return kMostSwing;
}

// Only while the camera's follow is on the hero: a finale's view of something else is its own.
bool CameraClearance::FollowsTheHero() const {
    Ref<SmoothFollow> follow = GetComponent<SmoothFollow>();
    return !follow || !follow->target || camera_sight::IsPartOf(follow->target->gameObject(), *target);
}

void CameraClearance::LateUpdate() {
    if (!target || !FollowsTheHero()) return;
    Transform& self = transform();
    const glm::vec3 head = target->position() + glm::vec3(0, eyeHeight, 0);
    const glm::vec3 chosen = self.position();
    if (chosen.y <= head.y || glm::length(chosen - head) < 1e-3f) return;  // a view from below is not this camera's

    const float needed = LeastSwing(head, chosen);
    swing_ = std::max(needed, glm::mix(swing_, needed, glm::clamp(letOutSpeed * Time::deltaTime(), 0.0f, 1.0f)));
    if (swing_ <= 0) return;

    glm::vec3 place = Swung(head, chosen, swing_);
    const float clear = ClearLength(head, place);  // a roof over the hero: come down under it
    if (clear < glm::length(place - head)) place = head + glm::normalize(place - head) * clear;
    // Tilted so that the head keeps its place in the picture: as far above the head's direction as before.
    const glm::vec3 look = self.forward();
    const float over = Dip(head - chosen) - Dip(look);
    const float dip = glm::radians(std::clamp(Dip(head - place) - over, -89.0f, 89.0f));
    const glm::vec2 across = glm::length(glm::vec2(look.x, look.z)) > 1e-4f ? glm::normalize(glm::vec2(look.x, look.z))
                                                                           : glm::vec2(0, 1);
    self.SetPosition(place);
    self.LookAt(place + glm::vec3(across.x * std::cos(dip), -std::sin(dip), across.y * std::cos(dip)));
}

void CameraClearance::reflect(Reflection<CameraClearance>& r) {
    r.field("target", &CameraClearance::target);
    r.field("radius", &CameraClearance::radius);
    r.field("eyeHeight", &CameraClearance::eyeHeight);
    r.field("letOutSpeed", &CameraClearance::letOutSpeed);
}
REGISTER_COMPONENT(CameraClearance)

}  // namespace game
