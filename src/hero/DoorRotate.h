#pragma once
// A door that swings open once: in the first frame after it is switched on it turns its object
// by -80 degrees about its own vertical axis. Scenes leave it off until a key or an alarm opens it.
#include "engine/Engine.h"

namespace game {

class DoorRotate : public engine::Behaviour {
public:
    bool isdooropen = false;

    static constexpr float kSwingDegrees = -80.0f;

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<DoorRotate>& r);
};

}  // namespace game
