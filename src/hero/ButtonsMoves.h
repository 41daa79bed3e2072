#pragma once
// Slides its on-screen object along x to the x of `move2Obj` over 1 s when it comes alive.
#include "engine/Engine.h"

namespace game {

class ButtonsMoves : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> move2Obj;

    static constexpr double kSlideSeconds = 1.0;

    void Start() override;

    static void reflect(engine::Reflection<ButtonsMoves>& r);
};

}  // namespace game
