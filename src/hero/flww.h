#pragma once
// Always faces the world origin.
#include "engine/Engine.h"

namespace game {

class flww : public engine::Behaviour {
public:
    void Update() override { transform().LookAt(glm::vec3(0.0f)); }
};

}  // namespace game
