#pragma once
// The level camera: each frame after all other components it places itself behind and above its
// target, easing its heading and height, and looks at the target. Other components change its view
// once by clearing one of the class-wide switches.
//
// A target may hang on a figure (`pivot`: an anchor on the hero that frames him low in the
// picture). Then the target's offset from the figure turns with the camera's eased heading, not at
// once with the figure, so a sudden turn of the hero swings the whole view round him smoothly
// instead of throwing the camera across. `maxTurnSpeed` caps how fast the heading may turn, and
// within a few degrees of half a turn it keeps turning the way it was going rather than flipping
// between the two ways round. With `turnTime` the heading follows as a critically damped spring
// instead of by the damping's fraction: a swing starts gently and comes to rest behind the target
// without overshoot, about `turnTime` seconds after the target stops turning.
#include <array>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/ui/Joystick.h"

namespace game {

class SmoothFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> target2, target3, target4;
    engine::Ref<engine::Transform> tankview1, tankview2;
    float distance = 10;
    float height = 5;
    float rotationDamping = 0;
    float heightDamping = 0;
    engine::Ref<engine::Transform> pivot;  // the figure a target may hang on; none: the plain follow
    float maxTurnSpeed = 0;                // degrees per second; 0: no cap
    float turnTime = 0;                    // seconds for the spring to come round; 0: the damping's fraction

    // Cleared by a component that asks for the switch's view; set again once it is taken.
    inline static bool changecam1 = true;
    inline static bool changecam2 = true;
    inline static bool changecam3 = true;
    inline static bool changecam4 = true;
    inline static bool changecam5 = true;

    // A blow that turns the hero to a foe is no turn of the player's: the view keeps its heading,
    // and once the blow has had time to land the player's next move turns the hero back to it, so
    // that he walks the way the view looks.
    static void HoldHeading();
    inline static double headingHeldAt = -1;  // scaled time of the last hold; -1: none

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void changetar();
    void changetar2();
    void changetar3();

    static void reflect(engine::Reflection<SmoothFollow>& r);

private:
    // One row per switch: the target it takes and the framing it sets.
    struct ViewSwitch {
        bool* cleared;
        engine::Ref<engine::Transform> SmoothFollow::*newTarget;
        float distance;
        float height;
    };
    static const std::array<ViewSwitch, 5> kViewSwitches;

    void TakeRequestedViews();
    void LetGoOfHeading(glm::vec2 axis);
    engine::JoystickSubscription moves_ = 0;
    void Follow();
    void EaseHeading(float wanted, float dt);
    float SpringTurn(float delta, float dt);
    // Where the camera looks: the target, or for a target on the pivot its offset from the pivot
    // turned by the eased heading.
    glm::vec3 LookPoint() const;

    // The eased heading (degrees) and height; taken from the camera's own pose on its first step.
    bool eased_ = false;
    float heading_ = 0;
    float easedHeight_ = 0;
    float lastTurn_ = 0;     // the sign of the heading's last turn
    float turnVelocity_ = 0;  // degrees per second, of the spring
};

}  // namespace game
