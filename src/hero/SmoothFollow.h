#pragma once
// The level camera: each frame after all other components it places itself behind and above its
// target, easing its heading and height, and looks at the target. Other components change its view
// once by clearing one of the class-wide switches.
#include <array>

#include "engine/Engine.h"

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

    // Cleared by a component that asks for the switch's view; set again once it is taken.
    inline static bool changecam1 = true;
    inline static bool changecam2 = true;
    inline static bool changecam3 = true;
    inline static bool changecam4 = true;
    inline static bool changecam5 = true;

    void Start() override;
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
    void Follow();
};

}  // namespace game
