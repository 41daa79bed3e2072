#pragma once
// The physics the game sees: colliders, rigid bodies, a character controller, contacts and ray
// casts. Bullet does the work underneath (src/engine/physics/); no Bullet type appears here.
//
// Colliders and bodies follow their object's transform (also when an animation pose moves a child
// limb). A collider on a child object without a body of its own belongs to its nearest ancestor's
// rigid body or character controller (a compound). Switched-off colliders and inactive objects are
// invisible to contacts and ray casts. Public fields may be changed at run time; the physics world
// picks the change up before its next step or query.
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Rigidbody;
class CharacterController;
struct PhysicsBody;     // the world's private record of a collider
struct RigidbodyState;  // the world's private record of a rigid body

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local space

    // The rigid body this collider moves with: its own object's or, for a compound child, the
    // nearest ancestor's. Empty for a static collider.
    Ref<Rigidbody> attachedRigidbody() const;
    // World-space bounds of the collider as it stands now.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    static void reflect(Reflection<Collider>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    PhysicsBody* physicsBody_ = nullptr;  // owned by the world
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
    static void reflect(Reflection<BoxCollider>& r);
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    static void reflect(Reflection<SphereCollider>& r);
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // 0 x, 1 y, 2 z
    static void reflect(Reflection<CapsuleCollider>& r);
};

// A static triangle mesh (floors, ramps). Never part of a moving body.
class MeshCollider : public Collider {
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three indices per triangle
    static void reflect(Reflection<MeshCollider>& r);
};

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Behaviour {
public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;  // moved by its transform only; pushes others, is not pushed
    bool freezeRotation = false;
    float drag = 0.0f;
    float angularDrag = 0.05f;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    // Force: applied continuously over the next physics step. Impulse: a change of momentum now.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    static void reflect(Reflection<Rigidbody>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RigidbodyState* physicsState_ = nullptr;  // owned by the world
};

// Bit flags of what a character controller's move touched.
enum CollisionFlags : std::uint32_t { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

// A capsule moved by sweeps: gravity on each move, slides along walls, stands on floors, steps up
// small steps. Every collider a move touches is reported to OnControllerColliderHit on its object;
// dynamic rigid bodies it walks into are pushed along the move at its speed.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
    float skinWidth = 0.08f;
    float gravity = 9.81f;     // applied by Move, in units per second squared

    // Moves by `motion` (world units for this call) plus gravity over the frame's deltaTime.
    std::uint32_t Move(const glm::vec3& motion);
    // Moves at `speed` units per second horizontally for this frame, with gravity.
    bool SimpleMove(const glm::vec3& speed);
    bool isGrounded() const;
    glm::vec3 velocity() const;  // of the last move

    static void reflect(Reflection<CharacterController>& r);

    // Kept by Move between calls.
    bool grounded_ = false;
    float verticalSpeed_ = 0.0f;
    glm::vec3 velocity_{0.0f};
};

// What a contact callback receives about the other party.
struct Collision {
    Ref<Collider> collider;       // the other party's collider
    Ref<Rigidbody> rigidbody;     // its body, if any
    glm::vec3 point{0.0f};        // a contact point, world space
    glm::vec3 normal{0.0f};       // pointing from the other party towards this one
    glm::vec3 relativeVelocity{0.0f};

    GameObject& gameObject() const;
    Transform& transform() const;
};

struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;  // what the move touched
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;

    GameObject& gameObject() const;  // the touched collider's object
    Transform& transform() const;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject& gameObject() const;  // throws MissingReference when nothing was hit
    Transform& transform() const;
};

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

namespace Physics {
// The first collider along the ray (triggers included), skipping any the ray starts inside.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers);
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
             std::uint32_t layerMask = kAllLayers);
// Every solid collider (triggers are passed through) that a sphere of `radius` meets when its
// centre moves from `origin` along `direction` for up to `maxDistance`, nearest first, each once;
// `distance` is how far the centre moved before the sphere touched it (0 for one it starts
// touching) and `point` where it touched.
std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                      float maxDistance, std::uint32_t layerMask = kAllLayers);
// Every solid collider that a sphere of `radius` around `center` overlaps, in creation order.
std::vector<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask = kAllLayers);
glm::vec3 gravity();
void SetGravity(const glm::vec3& g);
}  // namespace Physics

}  // namespace engine
