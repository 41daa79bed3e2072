#pragma once
// A sensor on a car (on the car's object or a child of it): a police object within 10 units
// ahead stops the car's path walking for good.
#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace game {

class policeCarDetector : public engine::Behaviour {
public:
    glm::vec3 frontoffSets{0.0f};  // world axes
    engine::RaycastHit hit;

    static constexpr float kReach = 10.0f;

    void Update() override;
    static void reflect(engine::Reflection<policeCarDetector>& r);
};

}  // namespace game
