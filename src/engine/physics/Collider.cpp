/*
 * Connects collider components and the static Physics calls to the current physics world. Enabling
 * a collider adds its record to that world, and disabling or destroying it removes the record.
 * Queries are passed on with their arguments in the world's order; with no world they report no
 * hit or an empty list. The accessors at the end of each hit type go through its collider, which
 * must be set.
 */
#include "ColliderFields.h"
#include "PhysicsWorld.h"
#include "engine/GameObject.h"

namespace engine {

void Collider::reflect(Reflection<Collider>& r) { ReflectColliderFields(r); }

void Collider::OnEnable() {
    if (auto* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (auto* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

// Running this after OnDisable is harmless: RemoveCollider returns at once when the collider has
// no record.
void Collider::OnDestroy() { OnDisable(); }

Ref<Rigidbody> Collider::attachedRigidbody() const {
    auto* world = PhysicsWorld::Current();
    if (!world || !physicsBody_) return {};
    world->Sync();
    // Sync may look the owner up again, so the owner is read only after it, and the record is
    // tested a second time.
    return physicsBody_ ? physicsBody_->ownerBody : nullptr;
}

glm::vec3 Collider::boundsMin() const {
    glm::vec3 lo, hi;
    auto* world = PhysicsWorld::Current();
    if (world && world->Bounds(*this, lo, hi)) return lo;
    // A collider without a record has no shape to measure, so both bounds shrink to its centre in
    // world space.
    return transform().TransformPoint(center);
}

glm::vec3 Collider::boundsMax() const {
    glm::vec3 lo, hi;
    auto* world = PhysicsWorld::Current();
    if (world && world->Bounds(*this, lo, hi)) return hi;
    return transform().TransformPoint(center);
}

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }
GameObject& ControllerColliderHit::gameObject() const { return collider->gameObject(); }
Transform& ControllerColliderHit::transform() const { return collider->transform(); }
GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

namespace {
// Remembers the last gravity set, so that gravity() has an answer while no world exists.
glm::vec3 defaultGravity{0.0f, -9.81f, 0.0f};
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
    auto* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layerMask) {
    auto* world = PhysicsWorld::Current();
    // The null hit asks only whether something was struck; the world then skips filling in
    // details.
    return world && world->Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, std::uint32_t layerMask) {
    auto* world = PhysicsWorld::Current();
    return world ? world->SphereCastAll(origin, radius, direction, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
    auto* world = PhysicsWorld::Current();
    return world ? world->OverlapSphere(center, radius, layerMask) : std::vector<Ref<Collider>>{};
}

glm::vec3 Physics::gravity() {
    auto* world = PhysicsWorld::Current();
    return world ? world->gravity() : defaultGravity;
}

void Physics::SetGravity(const glm::vec3& g) {
    defaultGravity = g;
    if (auto* world = PhysicsWorld::Current()) world->SetGravity(g);
}

}  // namespace engine
