#pragma once
// Removes its own object 0.8 s after a collision with a collider tagged "Bullet" begins.
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace game {

class CollisionDetection : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    static void reflect(engine::Reflection<CollisionDetection>& r);
};

}  // namespace game
