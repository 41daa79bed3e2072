/*
 * Turns keys, an external stick source or a pointer drag into an axis of length at most 1, tells
 * subscribers about it and drives a character with it. An axis enters through Feed, which stores
 * it and raises a move or move-end event; Update then turns and moves the controller by the stored
 * axis each frame until another is fed. The subscriber list and the stick source are shared by all
 * joysticks, so a handler hears each of them and tells them apart by the joystick name in the
 * event.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ScreenRect.h"
#include "LiveList.h"

namespace engine {

namespace {
struct Subscriber {
    JoystickSubscription id;
    bool moveEnd;
    JoystickHandler handler;
};
std::vector<Subscriber>& Subscribers() {
    static std::vector<Subscriber> list;
    return list;
}
// Ids start at 1 because Subscribe returns 0 for an empty handler, so 0 never names a live
// subscription.
JoystickSubscription nextSubscription = 1;

std::function<glm::vec2()>& StickSource() {
    static std::function<glm::vec2()> source;
    return source;
}

// Keeps the direction and caps the length: (1, 1) has length 1.41 and becomes about (0.71, 0.71),
// while (0.3, 0) passes unchanged. Zero is never divided.
glm::vec2 InsideUnitCircle(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

bool Subscribed(JoystickSubscription id) {
    const auto& list = Subscribers();
    return std::any_of(list.begin(), list.end(), [id](const Subscriber& s) { return s.id == id; });
}

JoystickSubscription Subscribe(bool moveEnd, JoystickHandler handler) {
    if (!handler) return 0;
    Subscribers().push_back({nextSubscription, moveEnd, std::move(handler)});
    return nextSubscription++;
}
}  // namespace

JoystickSubscription Joystick::SubscribeMove(JoystickHandler handler) { return Subscribe(false, std::move(handler)); }
JoystickSubscription Joystick::SubscribeMoveEnd(JoystickHandler handler) { return Subscribe(true, std::move(handler)); }

void Joystick::Unsubscribe(JoystickSubscription subscription) {
    std::erase_if(Subscribers(), [subscription](const Subscriber& s) { return s.id == subscription; });
}

void Joystick::SetStickSource(std::function<glm::vec2()> source) { StickSource() = std::move(source); }

glm::vec2 Joystick::KeyAxis() {
    auto pressed = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.0f : 0.0f; };
    glm::vec2 keys(pressed(KeyCode::D, KeyCode::Right) - pressed(KeyCode::A, KeyCode::Left),
                   pressed(KeyCode::W, KeyCode::Up) - pressed(KeyCode::S, KeyCode::Down));
    // Keys and stick add up before the cap, so using both at once is no faster than one at full
    // tilt.
    if (auto& stick = StickSource()) keys += stick();
    return InsideUnitCircle(keys);
}

glm::vec2 Joystick::DragAxis(glm::vec2 pointer) const {
    auto rect = GetComponent<ScreenRect>();
    if (!rect) return glm::vec2(0.0f);
    // The reach is in reference units, like the offset below. With radius 0 and a height of 200 it
    // is 100, so a pointer 50 units right of the centre gives (0.5, 0).
    const float reach = radius > 0.0f ? radius : rect->size.y * 0.5f;
    const glm::vec2 offset = ScreenRect::PixelsToReference(pointer - rect->centerPixels());
    return reach > 0.0f ? InsideUnitCircle(offset / reach) : glm::vec2(0.0f);
}

void Joystick::Feed(glm::vec2 newAxis) {
    axis_ = newAxis;
    // A held stick counts as moving even at the centre, so move events go on during the drag. The
    // end is raised once, on the first zero axis after the drag.
    if (dragging() || axis_ != glm::vec2(0.0f)) {
        moving_ = true;
        Raise(false);
    } else if (moving_) {
        moving_ = false;
        Raise(true);
    }
}

void Joystick::Raise(bool moveEnd) const {
    const MovingJoystick event{gameObject().name(), axis_};
    const std::vector<Subscriber> snapshot = Subscribers();  // handlers may (un)subscribe
    for (const Subscriber& s : snapshot) {
        // The live list is checked again, so a handler removed by an earlier one in this round is
        // skipped; one added during the round waits for the next event.
        if (s.moveEnd != moveEnd || !Subscribed(s.id)) continue;
        try {
            s.handler(event);
        } catch (const std::exception& e) {
            Debug::LogError("Joystick \"" + event.joystickName + "\": a " + (moveEnd ? "move-end" : "move") +
                            " handler failed: " + e.what());
        }
    }
}

void Joystick::Update() {
    CharacterController* cc = controller.get();
    if (!cc || !cc->isActiveAndEnabled()) return;
    const float dt = Time::deltaTime();
    Transform& body = cc->transform();
    // Turning comes before the move, so the step below already follows the new heading.
    if (axis_.x != 0.0f) body.Rotate(glm::vec3(0.0f, 1.0f, 0.0f), axis_.x * turnSpeed * dt, Space::World);
    // Moved every frame, idle too, so that gravity keeps the character on the ground.
    cc->Move(body.forward() * (axis_.y * moveSpeed * dt));
}

void Joystick::OnEnable() { LiveList<Joystick>::Join(this); }

void Joystick::OnDisable() {
    LiveList<Joystick>::Leave(this);
    // Dropped before the feed, since Feed raises the move-end only once dragging() is false.
    dragPointer_ = -1;
    if (moving_) Feed(glm::vec2(0.0f));
}

void Joystick::reflect(Reflection<Joystick>& r) {
    r.field("controller", &Joystick::controller);
    r.field("moveSpeed", &Joystick::moveSpeed);
    r.field("turnSpeed", &Joystick::turnSpeed);
    r.field("radius", &Joystick::radius);
    r.field("useKeys", &Joystick::useKeys);
}
REGISTER_COMPONENT(Joystick)

}  // namespace engine
