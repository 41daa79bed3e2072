/*
 * Passes a component's motion calls on to a Bullet rigid body. Enabling hands the component to the
 * current PhysicsWorld and disabling takes it back; in between, the velocity and force methods
 * work on physicsState_->body. Without that state the getters return zero and the setters do
 * nothing, and the setters also ignore a kinematic body. Each change ends by waking the body.
 */
#include "PhysicsWorld.h"
#include "engine/Time.h"

namespace engine {

namespace {
inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
}  // namespace

void Rigidbody::reflect(Reflection<Rigidbody>& r) {
    r.field("mass", &Rigidbody::mass);
    r.field("useGravity", &Rigidbody::useGravity);
    r.field("isKinematic", &Rigidbody::isKinematic);
    r.field("freezeRotation", &Rigidbody::freezeRotation);
    r.field("drag", &Rigidbody::drag);
    r.field("angularDrag", &Rigidbody::angularDrag);
}
REGISTER_COMPONENT(Rigidbody)

void Rigidbody::OnEnable() {
    if (auto* world = PhysicsWorld::Current()) world->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = PhysicsWorld::Current()) world->RemoveRigidbody(*this);
}

// Takes the same path as disabling, so a component destroyed while enabled does not stay
// registered with the world.
void Rigidbody::OnDestroy() { OnDisable(); }

glm::vec3 Rigidbody::velocity() const {
    return physicsState_ ? ToGlm(physicsState_->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (!physicsState_ || isKinematic) return;
    physicsState_->body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so without this the new velocity would wait until
    // something else woke it.
    physicsState_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return physicsState_ ? ToGlm(physicsState_->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (!physicsState_ || isKinematic) return;
    physicsState_->body->setAngularVelocity(ToBt(w));
    physicsState_->body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!physicsState_ || isKinematic) return;
    btRigidBody& body = *physicsState_->body;
    // The fallback of 1 keeps the division below defined when mass is zero or negative.
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: body.applyCentralForce(ToBt(force * m)); break;
    // An impulse changes the velocity at once by force / m: 10 on a mass of 2 adds 5.
    case ForceMode::Impulse: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force / m)); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force)); break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!physicsState_ || isKinematic) return;
    btRigidBody& body = *physicsState_->body;
    switch (mode) {
    case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque)); break;
    case ForceMode::Acceleration:
        // Adds one fixed step's worth of angular acceleration, whatever the inertia: 10 with a
        // step of 0.02 adds 0.2.
        body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque * Time::fixedDeltaTime()));
        break;
    }
    body.activate(true);
}

}  // namespace engine
