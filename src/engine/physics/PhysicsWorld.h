#pragma once
// The physics world: Bullet underneath the engine's colliders, bodies and controllers.
//
// Two Bullet worlds share the collision shapes:
//  - the query world holds one collision object per switched-on collider (bodies' parts and
//    controllers included); contacts, ray casts and controller sweeps are read from it;
//  - the dynamics world moves rigid bodies (one compound per body, of its solid parts) against
//    static colliders and controllers; it only steps while a non-kinematic body exists.
// Transforms are copied into Bullet lazily: nothing is done while no transform has changed since
// the last copy, and only changed transforms (the ones the transforms themselves list) are copied.
#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/EngineModule.h"
#include "engine/physics/Physics.h"

namespace engine {

// What a collider's shape was built from; a change rebuilds the shape.
struct ShapeKey {
    int kind = 0;
    glm::vec3 a{0.0f}, b{0.0f};  // size / radius, height, direction; scale
    std::size_t meshSize = 0;
    bool operator==(const ShapeKey&) const = default;
};

struct PhysicsBody {
    // What every step's field check reads comes first, close together.
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's object's
    std::uint64_t stamp = ~0ull;             // transform stamp last copied
    ShapeKey key;
    glm::vec3 centerSeen{0.0f};
    bool trigger = false;
    bool mover = false;                      // owned by a non-kinematic body or a controller
    bool inQueryWorld = false;
    Rigidbody* ownerBody = nullptr;
    CharacterController* ownerController = nullptr;
    std::uint64_t serial = 0;  // creation order: contacts are raised in pair order
    const Transform* parent = nullptr;       // parent when the owner was found
    GameObject* ownerObject = nullptr;       // the compound's owner, or the collider's own object
    PhysicsBody* nextOnTransform = nullptr;  // the next collider of the same object
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    btCollisionObject query;                 // in the query world
    std::unique_ptr<btCollisionObject> solid;  // static collider or controller in the dynamics world
};

struct RigidbodyState {
    Rigidbody* rigidbody = nullptr;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;
    std::vector<PhysicsBody*> parts;  // the compound's children, in order
    std::uint64_t stamp = ~0ull;      // transform stamp last read or written
    bool needsRebuild = true;
    bool inWorld = false;
    // The fields the body was last configured from.
    float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
    bool useGravity = false, kinematic = false, freezeRotation = false;
};

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld* Current() { return current_; }

    void OnSceneUnloaded() override;
    void HandleInput() override;
    void FixedStep(float dt) override;
    void AfterFixedStep() override;
    void EndFrame() override;

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddRigidbody(Rigidbody& r);
    void RemoveRigidbody(Rigidbody& r);
    void TopologyChanged() { topologyDirty_ = true; }

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit* hit);
    std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                          float maxDistance, std::uint32_t layerMask);
    std::vector<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask);
    std::uint32_t Move(CharacterController& cc, const glm::vec3& motion);

    // World-space bounds of a switched-on collider as it stands now.
    bool Bounds(const Collider& c, glm::vec3& lo, glm::vec3& hi);

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g);

    // Copies changed transforms (and, when asked, changed fields) into Bullet; cheap when nothing
    // changed since the last call.
    void Sync(bool checkFields = false);

    struct Event {
        bool enter, trigger;
        Ref<Collider> a, b;
        Ref<GameObject> ownerA, ownerB;
        glm::vec3 point, normal;  // normal from b towards a
    };

private:
    struct Pair {
        std::uint64_t a, b;  // serials, a < b
        bool trigger;
        PhysicsBody* pa;
        PhysicsBody* pb;
        btVector3 point, normalOnB;
        bool operator<(const Pair& o) const { return std::tie(a, b, trigger) < std::tie(o.a, o.b, o.trigger); }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };
    struct Hit {
        Collider* collider;
        btVector3 point, normal;
    };
    struct SweepResult {
        float fraction = 1.0f;  // of the sweep; FindGround: distance below the capsule's bottom
        btVector3 normal, point;
        Collider* collider = nullptr;
    };
    struct MoveState {
        std::uint32_t flags = CollidedNone;
        float lowestSideHit = 1e30f;  // height of the lowest side hit
        std::vector<Hit> hits;
    };

    void SyncBody(PhysicsBody& pb, bool checkFields);
    void FindOwner(PhysicsBody& pb);
    void RebuildShape(PhysicsBody& pb);
    void Reinsert(PhysicsBody& pb);
    void MarkOwnerRebuild(const PhysicsBody& pb);
    void SyncRigidbodies();
    void RebuildCompound(RigidbodyState& rs);
    void ConfigureRigidbody(RigidbodyState& rs);
    void ReadBackRigidbodies();
    void CollectContacts();
    void DropPairsOf(PhysicsBody& pb);
    void SyncSubtree(Transform& t);
    void SyncObject(const Transform& t);
    void CheckFields(PhysicsBody& pb);
    void Raise(const Event& e);
    btTransform PoseOf(const PhysicsBody& pb) const;

    // Controller moves.
    bool Sweep(PhysicsBody& self, const btVector3& from, const btVector3& to, SweepResult& out);
    void SlideMove(PhysicsBody& self, btVector3& pos, btVector3 motion, float cosSlope, MoveState& m);
    bool FindGround(PhysicsBody& self, const btVector3& pos, float halfHeight, float reach, float cosSlope,
                    SweepResult& ground);
    void PushBodies(const btVector3& horizontal, float dt, const std::vector<Hit>& hits);
    void RaiseControllerHits(CharacterController& cc, const btVector3& total, std::vector<Hit>& hits);

    static PhysicsWorld* current_;

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher queryDispatcher_, dynDispatcher_;
    btDbvtBroadphase queryBroadphase_, dynBroadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btCollisionWorld queryWorld_;
    btDiscreteDynamicsWorld dynWorld_;
    std::unique_ptr<btOverlapFilterCallback> queryFilter_;
    std::unique_ptr<btIDebugDraw> debugDrawer_;

    std::vector<std::unique_ptr<PhysicsBody>> bodies_;        // switched-on colliders, in serial order
    std::vector<Transform*> changed_;  // watched transforms that moved since the last sync
    std::unordered_map<const Transform*, PhysicsBody*> byTransform_;  // first collider of each object
    std::vector<std::unique_ptr<RigidbodyState>> rigidbodies_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t syncedStamp_ = ~0ull;
    bool topologyDirty_ = true;
    int dynamicBodies_ = 0;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};

    std::vector<Pair> contacts_, nextContacts_;
    std::vector<Event> events_;
    std::vector<Hit> moveHits_;
};

}  // namespace engine
