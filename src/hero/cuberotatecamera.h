#pragma once
// A slow spinner: 0.8 degrees about its own vertical axis every frame.
#include "engine/Engine.h"

namespace game {

class cuberotatecamera : public engine::Behaviour {
public:
    inline static bool tyreR = false;

    void Start() override { tyreR = false; }
    void Update() override { transform().Rotate(glm::vec3(0, 0.8f, 0)); }
};

}  // namespace game
