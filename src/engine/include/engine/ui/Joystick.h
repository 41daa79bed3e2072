#pragma once
// The on-screen joystick: a stick inside the ScreenRect of its object. A press inside the rect and
// a drag give axis values from -1 to 1 (the offset from the rect's centre over `radius`, kept inside
// the unit circle). With no drag, the keys (W A S D and the arrows) and any stick source the
// desktop adds give the axes through the same path. The engine UI reads it at step 2, in real
// time, so it answers while the time scale is 0.
//
// Each frame in which the axes are in use, subscribers get a move event; the first frame after
// they fall idle (release, keys up, the joystick switched off or hidden) a move-end event. Both
// carry the joystick's object name and its axes. Subscribe in OnEnable, unsubscribe in OnDisable.
//
// The joystick moves and turns `controller` itself in its Update (scaled time, so not under a time
// scale of 0): it turns by the horizontal axis at `turnSpeed` degrees per second about the world
// up axis and moves along the controller's forward by the vertical axis at `moveSpeed`.
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class CharacterController;

struct MovingJoystick {
    std::string joystickName;  // the joystick object's name ("Move_Turn_Joystick")
    glm::vec2 joystickAxis{0.0f};  // x: right positive, y: up (forward) positive
};

using JoystickHandler = std::function<void(const MovingJoystick&)>;
using JoystickSubscription = std::uint64_t;  // 0 is never a subscription

class Joystick : public Behaviour {
public:
    Ref<CharacterController> controller;  // moved and turned by the stick; may be empty
    float moveSpeed = 4.0f;   // units per second at full push
    float turnSpeed = 120.0f; // degrees per second at full push
    float radius = 60.0f;     // reference pixels of full push; 0 uses half the rect's height
    bool useKeys = true;      // the keys drive it when no drag is under way

    glm::vec2 axis() const { return axis_; }
    bool moving() const { return moving_; }
    bool dragging() const { return dragPointer_ >= 0; }
    // The pointer slot (Input.h) whose drag moves the stick; -1 when none.
    int dragPointer() const { return dragPointer_; }

    // Move and move-end events of every joystick. Handlers run at step 2; a handler that throws
    // ends with one log line. Unsubscribing inside a handler is safe.
    static JoystickSubscription SubscribeMove(JoystickHandler handler);
    static JoystickSubscription SubscribeMoveEnd(JoystickHandler handler);
    static void Unsubscribe(JoystickSubscription subscription);

    // An extra axis source (the desktop's game-controller stick); the sum of sources and keys,
    // kept inside the unit circle, drives every joystick with `useKeys`. Empty removes it.
    static void SetStickSource(std::function<glm::vec2()> source);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void reflect(Reflection<Joystick>& r);

private:
    friend class EngineUi;
    // The engine UI's step for this joystick: this frame's axes; raises move or move-end.
    void Feed(glm::vec2 newAxis);
    void StartDrag(int pointer) { dragPointer_ = pointer; }
    void EndDrag() { dragPointer_ = -1; }
    glm::vec2 DragAxis(glm::vec2 pointer) const;
    static glm::vec2 KeyAxis();
    void Raise(bool end) const;

    glm::vec2 axis_{0.0f};
    int dragPointer_ = -1;
    bool moving_ = false;
};

}  // namespace engine
