#pragma once
// Chooses the joystick hero's walk, run, idle and death states from the on-screen joystick named
// "Move_Turn_Joystick" (the joystick itself moves the hero), and holds the states once the level's
// goal is taken or life has ended. A fight button locks these animations for about a second.
#include "engine/Engine.h"
#include "engine/ui/Joystick.h"

namespace game {

class JoystickEvent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> person;     // the hero, whose state machine this drives
    engine::Ref<engine::GameObject> footsteps;  // active while the hero walks or runs

    static constexpr float kRunAxis = 0.5f;
    static constexpr double kFightLock = 1.0;  // seconds the joystick waits after a fight button

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnJoystickMove(const engine::MovingJoystick& move);
    void OnJoystickMoveEnd(const engine::MovingJoystick& move);

    // Waits until 1 s after the latest fight-button press, then lets the joystick choose the hero's
    // state again.
    engine::Sequence againtrue();

    static void reflect(engine::Reflection<JoystickEvent>& r);

private:
    bool Counts(const engine::MovingJoystick& move) const;
    void Hold(const char* state);
    void PlayOnPerson(const char* state);

    engine::JoystickSubscription moveSubscription_ = 0, moveEndSubscription_ = 0;
};

}  // namespace game
