#pragma once
// A marker that follows another object along the x axis only.
#include <glm/vec3.hpp>

#include "engine/Engine.h"

namespace game {

class EnemyDot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> enemyDot;
    glm::vec3 vec{0.0f};  // x: the last x read from `enemyDot`

    void Update() override;
    static void reflect(engine::Reflection<EnemyDot>& r);
};

}  // namespace game
