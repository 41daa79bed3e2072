#pragma once
// A camera that flies the named path "camFollow" in a loop while turning towards `target`.
#include "engine/Engine.h"

namespace game {

class CamFollowScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    static constexpr double kPathSeconds = 200.0;
    static constexpr float kTurnRate = 2.0f;  // fraction of the remaining turn per second

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<CamFollowScript>& r);
};

}  // namespace game
