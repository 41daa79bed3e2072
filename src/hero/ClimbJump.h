#pragma once
// A figure that waits, jumps, shows the figure that landed and reports the jump.
#include "engine/Engine.h"

namespace game {

class ClimbJump : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> jumpfigure;  // shown after the jump

    inline static bool isJumped = false;

    void Start() override;
    engine::Sequence Jump();
    static void reflect(engine::Reflection<ClimbJump>& r);
};

}  // namespace game
