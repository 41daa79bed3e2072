#include "hero/SmoothFollow.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Time.h"
#include "hero/CameraSight.h"

namespace game {

using namespace engine;

namespace {
// The signed turn from one heading to another the shorter way round, in (-180, 180].
float ShortestTurn(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

// Within this of half a turn the way round is kept, so a target turned about half way does not
// flip the camera from one side to the other.
constexpr float kKeepWayWithin = 15.0f;

glm::quat Heading(float degrees) { return EulerToQuat({0, degrees, 0}); }

constexpr double kBlowLands = 1.0;  // seconds from a blow's turn until it has landed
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
    headingHeldAt = -1;
}

void SmoothFollow::HoldHeading() { headingHeldAt = Time::time(); }

void SmoothFollow::OnEnable() {
    moves_ = Joystick::SubscribeMove([this](const MovingJoystick& move) { LetGoOfHeading(move.joystickAxis); });
}

void SmoothFollow::OnDisable() {
    Joystick::Unsubscribe(moves_);
    moves_ = 0;
}

void SmoothFollow::LetGoOfHeading(glm::vec2 axis) {
    if (headingHeldAt < 0 || Time::time() - headingHeldAt < kBlowLands || axis == glm::vec2(0.0f)) return;
    headingHeldAt = -1;
    if (pivot && eased_) pivot->SetEulerAngles({0, heading_, 0});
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
    if (!eased_) {
        heading_ = self.eulerAngles().y;
        easedHeight_ = self.position().y;
        eased_ = true;
    }
    EaseHeading(headingHeldAt >= 0 ? heading_ : target->eulerAngles().y, dt);
    const glm::vec3 look = LookPoint();
    easedHeight_ = glm::mix(easedHeight_, look.y + height, glm::clamp(heightDamping * dt, 0.0f, 1.0f));

    glm::vec3 place = look - Heading(heading_) * glm::vec3(0, 0, 1) * distance;
    place.y = easedHeight_;
    self.SetPosition(place);
    self.LookAt(look);
}

// Towards the wanted heading by the damping's fraction, no faster than the cap, and past the half
// turn the way it was already turning.
void SmoothFollow::EaseHeading(float wanted, float dt) {
    float delta = ShortestTurn(heading_, wanted);
    if (std::abs(delta) > 180.0f - kKeepWayWithin && lastTurn_ * delta < 0) delta -= std::copysign(360.0f, delta);
    float turn = turnTime > 0 ? SpringTurn(delta, dt) : delta * glm::clamp(rotationDamping * dt, 0.0f, 1.0f);
    if (maxTurnSpeed > 0) turn = glm::clamp(turn, -maxTurnSpeed * dt, maxTurnSpeed * dt);
    if (turn != 0) lastTurn_ = turn > 0 ? 1.0f : -1.0f;
    heading_ = std::fmod(heading_ + turn, 360.0f);
}

// The turn of one step of a critically damped spring towards `delta` degrees away, solved in closed
// form (a cubic fit of the exponential), so that it stays steady at any frame time.
float SmoothFollow::SpringTurn(float delta, float dt) {
    const float omega = 2.0f / turnTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float step = (turnVelocity_ - omega * delta) * dt;
    turnVelocity_ = (turnVelocity_ - omega * step) * decay;
    if (maxTurnSpeed > 0) turnVelocity_ = glm::clamp(turnVelocity_, -maxTurnSpeed, maxTurnSpeed);
    return delta + (step - delta) * decay;
}

glm::vec3 SmoothFollow::LookPoint() const {
    if (!pivot || !camera_sight::IsPartOf(target->gameObject(), *pivot)) return target->position();
    // Taken out of the figure's whole turn, so that a figure tipped by a blow or a climb does not tip the view.
    const glm::vec3 offset = glm::inverse(pivot->rotation()) * (target->position() - pivot->position());
    return pivot->position() + Heading(heading_) * offset;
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
    r.field("pivot", &SmoothFollow::pivot);
    r.field("maxTurnSpeed", &SmoothFollow::maxTurnSpeed);
    r.field("turnTime", &SmoothFollow::turnTime);
    r.method("changetar", &SmoothFollow::changetar);
    r.method("changetar2", &SmoothFollow::changetar2);
    r.method("changetar3", &SmoothFollow::changetar3);
}
REGISTER_COMPONENT(SmoothFollow)

}  // namespace game
