/*
 * Registers the controller's settings and forwards its moves to the current physics world, which
 * does the sweeping and writes grounded_ and velocity_ back. Without a world a move does nothing
 * and both keep their last values.
 */
#include "ColliderFields.h"
#include "PhysicsWorld.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void CharacterController::reflect(Reflection<CharacterController>& r) {
    ReflectColliderFields(r);
    r.field("radius", &CharacterController::radius);
    r.field("height", &CharacterController::height);
    r.field("stepOffset", &CharacterController::stepOffset);
    r.field("slopeLimit", &CharacterController::slopeLimit);
    r.field("skinWidth", &CharacterController::skinWidth);
    r.field("gravity", &CharacterController::gravity);
}
REGISTER_COMPONENT(CharacterController)

std::uint32_t CharacterController::Move(const glm::vec3& motion) {
    auto* world = PhysicsWorld::Current();
    return world ? world->Move(*this, motion) : CollidedNone;
}

bool CharacterController::SimpleMove(const glm::vec3& speed) {
    // The upward part is dropped because the world's Move adds gravity itself; a speed of 3 over
    // 0.02 s asks for 0.06.
    Move(glm::vec3(speed.x, 0.0f, speed.z) * Time::deltaTime());
    return grounded_;
}

bool CharacterController::isGrounded() const { return grounded_; }
glm::vec3 CharacterController::velocity() const { return velocity_; }

}  // namespace engine
