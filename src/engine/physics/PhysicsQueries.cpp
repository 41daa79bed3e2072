// The physics world's sphere queries: a sphere swept along a line, and a sphere's overlaps.
#include <algorithm>
#include <cmath>
#include <map>

#include "BulletConvert.h"
#include "PhysicsWorld.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

// Solid colliders whose object's layer is in the mask (an object outside 0..31 is in every mask).
bool Wanted(const btBroadphaseProxy* proxy, std::uint32_t mask) {
    const PhysicsBody* pb = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // Sphere queries leave triggers out, whereas the world's Raycast filter lets them through.
    if (pb->trigger) return false;
    const int layer = pb->collider->gameObject().layer();
    // A layer of 3 needs bit 3, so mask 8 accepts it and mask 7 does not.
    return layer < 0 || layer > 31 || ((mask >> layer) & 1u);
}

// Keeps each collider's first touch along the sweep; returning 1 lets the sweep go on past it.
struct AllSweepHits final : btCollisionWorld::ConvexResultCallback {
    std::uint32_t mask;
    // Keying by serial rather than by address makes the results come out in the order the
    // colliders were added.
    std::map<std::uint64_t, std::pair<float, btVector3>> first;  // by serial: fraction, point
    std::map<std::uint64_t, PhysicsBody*> bodies;
    explicit AllSweepHits(std::uint32_t layerMask) : mask(layerMask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Wanted(proxy, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        PhysicsBody* pb = BodyOf(r.m_hitCollisionObject);
        auto [at, added] = first.try_emplace(pb->serial, r.m_hitFraction, r.m_hitPointLocal);
        // One collider can report several touches, such as two triangles of a mesh; the smallest
        // fraction is the first contact.
        if (!added && r.m_hitFraction < at->second.first) at->second = {r.m_hitFraction, r.m_hitPointLocal};
        bodies[pb->serial] = pb;
        return 1.0f;
    }
};

struct Overlaps final : btCollisionWorld::ContactResultCallback {
    std::uint32_t mask;
    std::map<std::uint64_t, PhysicsBody*> bodies;
    explicit Overlaps(std::uint32_t layerMask) : mask(layerMask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Wanted(proxy, mask); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() >= 0.0f) return 0.0f;  // near, not inside
        // One of the two is the probe, which has no record of its own.
        for (const btCollisionObjectWrapper* w : {a, b})
            if (PhysicsBody* pb = BodyOf(w->getCollisionObject())) bodies[pb->serial] = pb;
        return 0.0f;
    }
};

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                    float maxDistance, std::uint32_t layerMask) {
    const float length2 = glm::dot(direction, direction);
    // Writing the radius test as !(radius > 0) also rejects a NaN, which radius <= 0 would let
    // through. The direction limit of 1e-12 is on the squared length, so it means a length of
    // 1e-6.
    if (!Finite(origin) || !std::isfinite(length2) || length2 < 1e-12f || !(radius > 0.0f) || !std::isfinite(radius) ||
        !std::isfinite(maxDistance)) {
        Debug::LogError("Physics.SphereCastAll: the origin, direction, radius and length must be finite, the "
                        "direction not zero and the radius above 0");
        return {};
    }
    if (maxDistance <= 0.0f) return {};
    // Takes in transforms that have moved since the last sync, so the sweep meets colliders where
    // they are now.
    Sync(false);
    // With a unit direction, the hit fraction times maxDistance is a distance: 0.25 of 20 is 5.
    const glm::vec3 dir = direction / std::sqrt(length2);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
    AllSweepHits cb(layerMask);
    queryWorld_.convexSweepTest(&sphere, from, to, cb, 0.0f);
    std::vector<RaycastHit> hits;
    for (auto& [serial, touch] : cb.first) {
        RaycastHit hit;
        hit.collider = cb.bodies[serial]->collider;
        hit.distance = touch.first * maxDistance;
        hit.point = ToGlm(touch.second);
        // This is the reversed sweep direction, not the normal of the surface that was struck.
        hit.normal = -dir;
        hits.push_back(hit);
    }
    // The sweep finds what the sphere starts in only now and then; the overlap test always does.
    for (Ref<Collider>& c : OverlapSphere(origin, radius, layerMask))
        if (std::none_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == c; })) {
            RaycastHit hit;
            hit.collider = c;
            // The sphere already touches this collider at the start, so there is no travel to a
            // contact and the origin stands in as the point.
            hit.point = origin;
            hit.normal = -dir;
            hits.push_back(hit);
        } else {
            // The sweep found this collider too, perhaps at a later contact; starting inside it
            // makes the distance zero.
            for (RaycastHit& h : hits)
                if (h.collider == c) h.distance = 0.0f;
        }
    // A stable sort keeps hits at equal distance in list order: swept ones by serial, then those
    // found only by the overlap.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
    if (!Finite(center) || !(radius > 0.0f) || !std::isfinite(radius)) {
        Debug::LogError("Physics.OverlapSphere: the centre and radius must be finite and the radius above 0");
        return {};
    }
    Sync(false);
    btSphereShape sphere(radius);
    // The probe is never added to the world and keeps a null user pointer, which is how the
    // callback tells it from a collider.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps cb(layerMask);
    queryWorld_.contactTest(&probe, cb);
    std::vector<Ref<Collider>> found;
    // The map is ordered by serial, so the same scene gives the same order on each call.
    for (auto& [serial, pb] : cb.bodies) found.emplace_back(pb->collider);
    return found;
}

}  // namespace engine
