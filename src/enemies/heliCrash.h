#pragma once
// The helicopter level's crash rule: in scene 4, when the helicopter's character controller touches
// a collider tagged "crash", `fighter` goes and the failure dialog follows 1 s later.
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace game {

class heliCrash : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fighter;

    inline static constexpr int kCrashScene = 4;

    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    engine::Sequence Dai_Fail();

    static void reflect(engine::Reflection<heliCrash>& r);
};

}  // namespace game
