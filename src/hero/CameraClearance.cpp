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
constexpr float kGap = 0.05f;          // kept between the sphere and what it met
constexpr float kSearchStep = 0.1f;    // metres along the arm between the places tried
constexpr float kMostOutwards = 1.5f;  // metres beyond the chosen place the camera may go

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

// Only while the camera's follow is on the hero: a finale's view of something else is its own.
bool CameraClearance::FollowsTheHero() const {
    Ref<SmoothFollow> follow = GetComponent<SmoothFollow>();
    return !follow || !follow->target || camera_sight::IsPartOf(follow->target->gameObject(), *target);
}

bool CameraClearance::PlaceIsClear(glm::vec3 at) const {
    for (const Ref<Collider>& c : Physics::OverlapSphere(at, radius))
        if (!c->isTrigger && camera_sight::StandsInTheWay(c->gameObject(), *target)) return false;
    return true;
}

// Of the arm from `head` to `chosen`, the share that puts the camera nearest to `chosen` and clear
// of anything standing in its way: 1 when `chosen` is clear (what stands between is left to the
// wall fade), else the nearest clear place along the arm, outwards or inwards.
float CameraClearance::ClearShare(glm::vec3 head, glm::vec3 chosen) const {
    const float length = glm::length(chosen - head);
    const glm::vec3 out = (chosen - head) / length;
    for (float step = 0; step < length; step += kSearchStep) {
        if (step <= kMostOutwards && PlaceIsClear(head + out * (length + step))) return (length + step) / length;
        if (PlaceIsClear(head + out * (length - step))) return (length - step) / length;
    }
    return 0;
}

// Back out to a clear chosen place by easing while the way out is clear, else straight to the
// clear place.
float CameraClearance::Reach(glm::vec3 head, glm::vec3 chosen) {
    const float clear = ClearShare(head, chosen);
    const float easedOut = glm::mix(reach_, 1.0f, glm::clamp(letOutSpeed * Time::deltaTime(), 0.0f, 1.0f));
    const bool easing = clear == 1.0f && reach_ < 1.0f && PlaceIsClear(head + (chosen - head) * easedOut);
    reach_ = easing ? easedOut : clear;
    return reach_;
}

// Up by the lift's share of how close it came, as far as what is over it allows.
glm::vec3 CameraClearance::Raised(glm::vec3 place, float armLength) const {
    if (armLength >= closeArm) return place;
    const glm::vec3 up = place + glm::vec3(0, lift * (1.0f - armLength / closeArm), 0);
    return place + glm::vec3(0, ClearLength(place, up), 0);
}

// The follow looks along the arm at the hero, so along the arm his head keeps its place in the
// picture; risen, the camera tilts down by as much as his head sank below where it was.
void CameraClearance::KeepHeadInSight(glm::vec3 head, glm::vec3 chosen, glm::vec3 place) {
    Transform& self = transform();
    const glm::vec3 look = self.forward();
    const float over = Dip(head - chosen) - Dip(look);
    const float dip = glm::radians(std::clamp(Dip(head - place) - over, -mostPitch, mostPitch));
    const glm::vec2 across = glm::length(glm::vec2(look.x, look.z)) > 1e-4f ? glm::normalize(glm::vec2(look.x, look.z))
                                                                           : glm::vec2(0, 1);
    self.SetPosition(place);
    self.LookAt(place + glm::vec3(across.x * std::cos(dip), -std::sin(dip), across.y * std::cos(dip)));
}

void CameraClearance::LateUpdate() {
    if (!target || !FollowsTheHero()) return;
    const glm::vec3 head = target->position() + glm::vec3(0, eyeHeight, 0);
    const glm::vec3 chosen = transform().position();
    if (chosen.y <= head.y || glm::length(chosen - head) < 1e-3f) return;  // a view from below is not this camera's

    const float reach = Reach(head, chosen);
    if (reach == 1.0f) return;
    const glm::vec3 alongArm = head + (chosen - head) * reach;
    const glm::vec3 place = Raised(alongArm, glm::distance(alongArm, head));
    if (place == alongArm) transform().SetPosition(place);
    else KeepHeadInSight(head, chosen, place);
}

void CameraClearance::reflect(Reflection<CameraClearance>& r) {
    r.field("target", &CameraClearance::target);
    r.field("radius", &CameraClearance::radius);
    r.field("eyeHeight", &CameraClearance::eyeHeight);
    r.field("letOutSpeed", &CameraClearance::letOutSpeed);
    r.field("closeArm", &CameraClearance::closeArm);
    r.field("lift", &CameraClearance::lift);
    r.field("mostPitch", &CameraClearance::mostPitch);
}
REGISTER_COMPONENT(CameraClearance)

}  // namespace game
