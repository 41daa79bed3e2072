#include "hero/SmoothFollow.h"

#include <glm/common.hpp>

#include "engine/Time.h"

namespace game {

using namespace engine;

namespace {
float LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * glm::clamp(t, 0.0f, 1.0f);
}
}  // namespace

const std::array<SmoothFollow::ViewSwitch, 5> SmoothFollow::kViewSwitches = {{
    {&SmoothFollow::changecam1, &SmoothFollow::target2, 1.63f, 1.44f},
    {&SmoothFollow::changecam2, &SmoothFollow::target3, 1.63f, 1.44f},
    {&SmoothFollow::changecam3, &SmoothFollow::target2, 1.8f, 1.0f},
    {&SmoothFollow::changecam4, &SmoothFollow::tankview1, 4.05f, 1.87f},
    {&SmoothFollow::changecam5, &SmoothFollow::tankview2, 4.05f, 1.87f},
}};

void SmoothFollow::Start() {
    for (const ViewSwitch& s : kViewSwitches) *s.cleared = true;
}

void SmoothFollow::LateUpdate() {
    if (!target) return;
    TakeRequestedViews();
    if (!target) return;  // a switch to a view that is not set leaves the camera still
    Follow();
}

// In table order, so a later switch cleared in the same frame wins.
void SmoothFollow::TakeRequestedViews() {
    for (const ViewSwitch& s : kViewSwitches) {
        if (*s.cleared) continue;
        target = this->*s.newTarget;
        distance = s.distance;
        height = s.height;
        *s.cleared = true;
    }
}

void SmoothFollow::Follow() {
    const float dt = Time::deltaTime();
    Transform& self = transform();
    const float wantedHeading = target->eulerAngles().y;
    const float wantedHeight = target->position().y + height;
    const float heading = LerpAngle(self.eulerAngles().y, wantedHeading, rotationDamping * dt);
    const float eased = glm::mix(self.position().y, wantedHeight, glm::clamp(heightDamping * dt, 0.0f, 1.0f));

    glm::vec3 place = target->position() - EulerToQuat({0, heading, 0}) * glm::vec3(0, 0, 1) * distance;
    place.y = eased;
    self.SetPosition(place);
    self.LookAt(*target);
}

void SmoothFollow::changetar() {
    target = target2;
    distance = 1.63f;
    height = 1.44f;
}

void SmoothFollow::changetar2() { target = target3; }
void SmoothFollow::changetar3() { target = target4; }

void SmoothFollow::reflect(Reflection<SmoothFollow>& r) {
    r.field("target", &SmoothFollow::target);
    r.field("target2", &SmoothFollow::target2);
    r.field("target3", &SmoothFollow::target3);
    r.field("target4", &SmoothFollow::target4);
    r.field("tankview1", &SmoothFollow::tankview1);
    r.field("tankview2", &SmoothFollow::tankview2);
    r.field("distance", &SmoothFollow::distance);
    r.field("height", &SmoothFollow::height);
    r.field("rotationDamping", &SmoothFollow::rotationDamping);
    r.field("heightDamping", &SmoothFollow::heightDamping);
    r.method("changetar", &SmoothFollow::changetar);
    r.method("changetar2", &SmoothFollow::changetar2);
    r.method("changetar3", &SmoothFollow::changetar3);
}
REGISTER_COMPONENT(SmoothFollow)

}  // namespace game
