/*
 * Mirrors the engine's colliders and rigid bodies into two Bullet worlds: a query world for
 * contacts, rays and sweeps, and a dynamics world that moves rigid bodies. Each collider has a
 * record of its shape, its owner and the values last seen; Sync compares these with the
 * transforms' change stamps and updates Bullet. A fixed step syncs, simulates, writes poses back
 * and collects contacts as events, which AfterFixedStep raises later. Controller moves sweep a
 * capsule through the query world and place the object at once. Bullet holds plain pointers to
 * shapes, so a shape must outlive its last user.
 */
#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "BulletConvert.h"
#include "SceneLifecycle.h"
#include "engine/DebugDraw.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

// The first world constructed takes this slot and clears it in its destructor; a second world does
// not replace it.
PhysicsWorld* PhysicsWorld::current_ = nullptr;
REGISTER_ENGINE_MODULE(PhysicsWorld, ModuleRank::Physics)

namespace {

constexpr float kGap = 0.01f;         // a controller keeps this far from what it touches
// Must stay above kGap: a controller rests about 0.01 from a surface, and a smaller limit would
// not count that as contact.
constexpr float kTouch = 0.02f;       // closer than this counts as touching
constexpr float kFar = 100000.0f;     // the length of an unlimited ray

glm::vec3 Abs(glm::vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// The number selects the cases in KeyOf and RebuildShape; 0 matches no known class and ends as an
// empty shape.
int KindOf(const Collider& c) {
    if (dynamic_cast<const BoxCollider*>(&c)) return 1;
    if (dynamic_cast<const SphereCollider*>(&c)) return 2;
    if (dynamic_cast<const CapsuleCollider*>(&c)) return 3;
    if (dynamic_cast<const CharacterController*>(&c)) return 4;
    if (dynamic_cast<const MeshCollider*>(&c)) return 5;
    return 0;
}

// Gathers the values a shape is built from, so that comparing two keys tells whether the shape
// must be rebuilt.
ShapeKey KeyOf(const Collider& c, int kind, glm::vec3 scale) {
    ShapeKey k;
    k.kind = kind;
    // The sign is dropped because mirrored objects need positive extents; doing it twice changes
    // nothing, so CheckFields can pass a stored scale back in.
    k.b = Abs(scale);
    switch (kind) {
    case 1: k.a = static_cast<const BoxCollider&>(c).size; break;
    case 2: k.a = {static_cast<const SphereCollider&>(c).radius, 0, 0}; break;
    case 3: {
        auto& capsule = static_cast<const CapsuleCollider&>(c);
        k.a = {capsule.radius, capsule.height, float(capsule.direction)};
        break;
    }
    case 4: {
        auto& cc = static_cast<const CharacterController&>(c);
        k.a = {cc.radius, cc.height, 0};
        break;
    }
    case 5: {
        auto& mesh = static_cast<const MeshCollider&>(c);
        // Stands for the mesh by its list sizes: 4 vertices and 6 indices give 4 * 1000003 + 6 =
        // 4000018.
        k.meshSize = mesh.vertices.size() * 1000003u + mesh.triangles.size();
        break;
    }
    default: break;
    }
    return k;
}

btCollisionShape* MakeCapsule(int axis, float radius, float height) {
    // Bullet measures a capsule between its cap centres, so a height of 2 with radius 0.5 becomes
    // 1. A height below twice the radius leaves a sphere.
    float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (axis) {
    case 0: return new btCapsuleShapeX(radius, cylinder);
    case 2: return new btCapsuleShapeZ(radius, cylinder);
    default: return new btCapsuleShape(radius, cylinder);
    }
}

template <class F>
void ForEachBehaviour(GameObject& object, F&& f) {
    // Walks by index and reads the size on each turn, because f runs game callbacks that may add
    // components and so upset iterators.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(object.components()[i].get())) f(*b);
}

// Pairs that can ever raise a contact: not two parts of one compound, and a trigger or a mover.
struct QueryPairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const PhysicsBody* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        // A collider without a body or controller is its own owner, so two plain colliders on one
        // object are dropped here too.
        if (a->ownerObject == b->ownerObject) return false;
        return a->trigger || b->trigger || a->mover || b->mover;
    }
};

struct LineDrawer final : btIDebugDraw {
    int mode = DBG_DrawWireframe;
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        DebugDraw::AddLine(ToGlm(from), ToGlm(to), {color.x(), color.y(), color.z(), 1.0f});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* text) override { Debug::LogWarning(std::string("Bullet: ") + text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int m) override { mode = m; }
    int getDebugMode() const override { return mode; }
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : queryDispatcher_(&config_),
      dynDispatcher_(&config_),
      queryWorld_(&queryDispatcher_, &queryBroadphase_, &config_),
      dynWorld_(&dynDispatcher_, &dynBroadphase_, &solver_, &config_),
      queryFilter_(std::make_unique<QueryPairFilter>()),
      debugDrawer_(std::make_unique<LineDrawer>()) {
    // Bullet now refreshes only the boxes of active objects, so a moved static collider needs
    // updateSingleAabb, which SyncBody calls.
    queryWorld_.setForceUpdateAllAabbs(false);
    dynWorld_.setForceUpdateAllAabbs(false);  // statics sleep; controllers' stand-ins refresh on each step
    // Bullet asks the filter when a pair forms, so a change of trigger, mover or owner takes
    // effect only once the object is reinserted.
    queryWorld_.getPairCache()->setOverlapFilterCallback(queryFilter_.get());
    dynWorld_.setGravity(ToBt(gravity_));
    queryWorld_.setDebugDrawer(debugDrawer_.get());
    if (!current_) current_ = this;
}

PhysicsWorld::~PhysicsWorld() {
    // The Bullet objects leave their worlds before the records that own them are freed, and
    // components lose their back pointers so that later calls on them find no record.
    for (auto& rs : rigidbodies_) {
        if (rs->inWorld) dynWorld_.removeRigidBody(rs->body.get());
        rs->rigidbody->physicsState_ = nullptr;
    }
    for (auto& pb : bodies_) {
        if (pb->inQueryWorld) queryWorld_.removeCollisionObject(&pb->query);
        if (pb->solid) dynWorld_.removeCollisionObject(pb->solid.get());
        pb->collider->physicsBody_ = nullptr;
        pb->collider->transform().WatchChanges(nullptr);
    }
    rigidbodies_.clear();
    bodies_.clear();
    if (current_ == this) current_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Records

btTransform PhysicsWorld::PoseOf(const PhysicsBody& pb) const {
    const Transform& t = pb.collider->transform();
    // The centre is scaled first and then turned with the object: scale 2 and centre (0, 1, 0)
    // give an offset of (0, 2, 0) before rotation.
    glm::vec3 offset = t.lossyScale() * pb.collider->center;
    if (pb.key.kind == 4)  // a controller stays upright as its object turns
        return btTransform(btQuaternion::getIdentity(), ToBt(t.position() + offset));
    glm::quat r = t.rotation();
    return btTransform(ToBt(r), ToBt(t.position() + r * offset));
}

// Builds the shape from pb.key, which must be current. An old shape still used by Bullet must be
// moved out of pb.shape first, since the reset at the end would free it.
void PhysicsWorld::RebuildShape(PhysicsBody& pb) {
    const Collider& c = *pb.collider;
    glm::vec3 s = pb.key.b;
    const float small = 1e-3f;
    btCollisionShape* shape = nullptr;
    pb.meshData.reset();
    switch (pb.key.kind) {
    case 1: {
        // Bullet takes half extents: size (2, 1, 1) at scale (3, 1, 1) gives (3, 0.5, 0.5). The
        // lower limit keeps a flat box from having no thickness.
        glm::vec3 half = glm::max(Abs(pb.key.a) * s * 0.5f, glm::vec3(small));
        shape = new btBoxShape(ToBt(half));
        break;
    }
    // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    case 2: shape = new btSphereShape(std::max(small, pb.key.a.x * std::max({s.x, s.y, s.z}))); break;
    case 3: {
        int axis = std::clamp(int(pb.key.a.z), 0, 2);
        // The radius follows the larger scale of the two axes across the capsule, while the height
        // follows the scale along it.
        float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        shape = MakeCapsule(axis, std::max(small, pb.key.a.x * across), pb.key.a.y * s[axis]);
        break;
    }
    case 4: shape = MakeCapsule(1, std::max(small, pb.key.a.x * std::max(s.x, s.z)), pb.key.a.y * s.y); break;
    case 5: {
        auto& mesh = static_cast<const MeshCollider&>(c);
        // Passing this test also proves that there is at least one vertex, which taking the
        // address of meshVertices[0] below depends on.
        bool valid = !mesh.triangles.empty() && mesh.triangles.size() % 3 == 0;
        for (int i : mesh.triangles) valid = valid && i >= 0 && std::size_t(i) < mesh.vertices.size();
        if (!valid) {
            Debug::LogError("MeshCollider on \"" + c.gameObject().name() +
                            "\": triangles must be whole triples of indices into the vertices; it collides with nothing");
            break;
        }
        pb.meshVertices.clear();
        // Bullet's vertex array keeps pointers and copies nothing, so the scaled vertices and the
        // indices live in the record as long as the shape.
        for (const glm::vec3& v : mesh.vertices) pb.meshVertices.push_back(ToBt(v * s));
        pb.meshIndices = mesh.triangles;
        pb.meshData = std::make_unique<btTriangleIndexVertexArray>(
            int(pb.meshIndices.size() / 3), pb.meshIndices.data(), int(3 * sizeof(int)), int(pb.meshVertices.size()),
            &pb.meshVertices[0].m_floats[0], int(sizeof(btVector3)));
        shape = new btBvhTriangleMeshShape(pb.meshData.get(), true);
        break;
    }
    default: break;
    }
    // An empty shape instead of null lets the rest of the code use pb.shape without a test.
    if (!shape) shape = new btEmptyShape();
    pb.shape.reset(shape);
}

// Climbs from the collider to the nearest ancestor with a live controller or rigid body. On one
// object the controller wins because it is tested first.
void PhysicsWorld::FindOwner(PhysicsBody& pb) {
    pb.ownerBody = nullptr;
    pb.ownerController = nullptr;
    pb.ownerObject = &pb.collider->gameObject();
    const Transform& own = pb.collider->transform();
    // Remembered so that SyncBody can notice a new parent and look for the owner again.
    pb.parent = own.parent();
    for (const Transform* t = &own; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        auto cc = o.GetComponent<CharacterController>();
        // Only a controller with a record counts, so a switched-off one is passed over and the
        // climb goes on.
        if (cc && cc->physicsBody_) {
            pb.ownerController = cc.get();
            pb.ownerObject = &o;
            break;
        }
        auto rb = o.GetComponent<Rigidbody>();
        if (rb && rb->physicsState_) {
            pb.ownerBody = rb.get();
            pb.ownerObject = &o;
            break;
        }
    }
}

// (Re)inserts the record's Bullet objects according to its trigger flag and owner.
void PhysicsWorld::Reinsert(PhysicsBody& pb) {
    // Both objects are taken out first, because Bullet reads shape, flags and filter group when an
    // object is added.
    if (pb.inQueryWorld) queryWorld_.removeCollisionObject(&pb.query);
    if (pb.solid) dynWorld_.removeCollisionObject(pb.solid.get());
    pb.solid.reset();
    // A controller is solid even when its trigger flag is set.
    pb.trigger = pb.collider->isTrigger && pb.key.kind != 4;
    // Marks what can move by simulation or by a controller; a kinematic body's parts do not count.
    pb.mover = pb.ownerController || (pb.ownerBody && !pb.ownerBody->isKinematic);
    btTransform pose = PoseOf(pb);
    pb.query.setCollisionShape(pb.shape.get());
    pb.query.setWorldTransform(pose);
    pb.query.setUserPointer(&pb);
    // Static colliders are never revisited by the query world's own updates (the sync moves them),
    // and the broadphase never pairs two of them.
    bool still = !pb.trigger && !pb.ownerBody && !pb.ownerController;
    pb.query.setCollisionFlags(pb.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                          : still ? btCollisionObject::CF_STATIC_OBJECT : 0);
    pb.query.forceActivationState(still ? ISLAND_SLEEPING : ACTIVE_TAG);
    queryWorld_.addCollisionObject(&pb.query);
    pb.inQueryWorld = true;
    // Triggers have no part in the simulation, and a rigid body's parts enter it through the
    // body's compound, so neither gets an object here.
    if (!pb.trigger && !pb.ownerBody) {
        // A Bullet object holds one broadphase handle and can be in one world only, hence a second
        // object sharing the same shape.
        pb.solid = std::make_unique<btCollisionObject>();
        pb.solid->setCollisionShape(pb.shape.get());
        pb.solid->setWorldTransform(pose);
        pb.solid->setUserPointer(&pb);
        if (pb.ownerController) {
            pb.solid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            pb.solid->forceActivationState(DISABLE_DEACTIVATION);
            dynWorld_.addCollisionObject(pb.solid.get(), btBroadphaseProxy::KinematicFilter,
                                         btBroadphaseProxy::DefaultFilter);
        } else {
            pb.solid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            pb.solid->forceActivationState(ISLAND_SLEEPING);
            // The mask admits only the default group, where dynamic bodies are added, so static
            // colliders are not paired with one another.
            dynWorld_.addCollisionObject(pb.solid.get(), btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::DefaultFilter);
        }
    }
}

// Only sets a flag; SyncRigidbodies does the work, so many changed parts cost one rebuild. A body
// that has no state is skipped.
void PhysicsWorld::MarkOwnerRebuild(const PhysicsBody& pb) {
    if (pb.ownerBody && pb.ownerBody->physicsState_) pb.ownerBody->physicsState_->needsRebuild = true;
}

void PhysicsWorld::AddCollider(Collider& c) {
    // A second call is ignored, which keeps one record for each collider.
    if (c.physicsBody_) return;
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody& pb = *owned;
    pb.collider = &c;
    pb.serial = nextSerial_++;
    // Set before FindOwner runs, because a controller must find its own record there to become its
    // own owner.
    c.physicsBody_ = &pb;
    bodies_.push_back(std::move(owned));
    Transform& t = c.transform();
    t.WatchChanges(&changed_);
    // Several colliders can share a transform; the new record goes to the head of that transform's
    // linked list.
    PhysicsBody*& first = byTransform_[&t];
    pb.nextOnTransform = first;
    first = &pb;
    // The order matters from here: the key feeds the shape, and shape and owner must both be known
    // when Reinsert places the objects.
    pb.key = KeyOf(c, KindOf(c), t.lossyScale());
    pb.transform = &t;
    RebuildShape(pb);
    FindOwner(pb);
    pb.centerSeen = c.center;
    pb.stamp = t.changeStamp();
    Reinsert(pb);
    MarkOwnerRebuild(pb);
    if (dynamic_cast<CharacterController*>(&c)) topologyDirty_ = true;  // it may own child colliders
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    PhysicsBody* pb = c.physicsBody_;
    if (!pb) return;
    // Contacts hold plain pointers to records, so pairs with this one go now, and no exit event
    // follows for them.
    DropPairsOf(*pb);
    if (pb->inQueryWorld) queryWorld_.removeCollisionObject(&pb->query);
    if (pb->solid) dynWorld_.removeCollisionObject(pb->solid.get());
    c.physicsBody_ = nullptr;
    // Read before the record goes, because the compound of this body may still point at the shape.
    RigidbodyState* owner = pb->ownerBody ? pb->ownerBody->physicsState_ : nullptr;
    if (pb->key.kind == 4) {
        auto* cc = static_cast<CharacterController*>(&c);
        // Child colliders lose the pointer at once, as the controller may be gone before the next
        // sync looks for their new owners.
        for (auto& other : bodies_)
            if (other->ownerController == cc) other->ownerController = nullptr;
        topologyDirty_ = true;
    }
    // Keep the shape alive until no compound points at it.
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& p) { return p.get() == pb; });
    std::unique_ptr<PhysicsBody> keep = std::move(*it);
    // Erased from the list before the rebuild below, which would otherwise put the shape straight
    // back into the compound.
    bodies_.erase(it);
    auto first = byTransform_.find(pb->transform);
    // Walking a pointer to the link itself lets the head and later entries be unlinked in the same
    // way.
    for (PhysicsBody** link = &first->second; *link; link = &(*link)->nextOnTransform)
        if (*link == pb) {
            *link = pb->nextOnTransform;
            break;
        }
    // The transform is watched until its last collider goes.
    if (!first->second) {
        byTransform_.erase(first);
        c.transform().WatchChanges(nullptr);
    }
    // Cannot wait for the next step: the shape is freed when this function returns.
    if (owner) RebuildCompound(*owner);
}

void PhysicsWorld::DropPairsOf(PhysicsBody& pb) {
    std::erase_if(contacts_, [&](const Pair& p) { return p.pa == &pb || p.pb == &pb; });
}

// ---------------------------------------------------------------------------------------------
// Rigid bodies

void PhysicsWorld::AddRigidbody(Rigidbody& r) {
    if (r.physicsState_) return;
    auto rs = std::make_unique<RigidbodyState>();
    rs->rigidbody = &r;
    // Mass and inertia are placeholders here, replaced once the real settings and parts are known.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &rs->compound, btVector3(1, 1, 1));
    rs->body = std::make_unique<btRigidBody>(info);
    // Unlike the query objects, a simulated body stands for a whole compound and so carries no
    // collider record.
    rs->body->setUserPointer(nullptr);
    r.physicsState_ = rs.get();
    rigidbodies_.push_back(std::move(rs));
    // Colliders below this object may now belong to it, so the next sync looks up owners again.
    topologyDirty_ = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& r) {
    RigidbodyState* rs = r.physicsState_;
    if (!rs) return;
    if (rs->inWorld) dynWorld_.removeRigidBody(rs->body.get());
    // Clears the owner before the state is freed, so that no record points at a removed body until
    // owners are looked up again.
    for (auto& pb : bodies_)
        if (pb->ownerBody == &r) pb->ownerBody = nullptr;
    r.physicsState_ = nullptr;
    std::erase_if(rigidbodies_, [&](auto& p) { return p.get() == rs; });
    topologyDirty_ = true;
}

// Scale is left out because a Bullet pose is rigid; the shapes carry the scale instead.
static btTransform BodyPose(const Rigidbody& r) {
    const Transform& t = r.transform();
    return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

// Fills the compound anew with the body's solid parts, each placed relative to the body.
void PhysicsWorld::RebuildCompound(RigidbodyState& rs) {
    while (rs.compound.getNumChildShapes() > 0) rs.compound.removeChildShapeByIndex(rs.compound.getNumChildShapes() - 1);
    rs.parts.clear();
    btTransform inverse = BodyPose(*rs.rigidbody).inverse();
    for (auto& pb : bodies_)
        if (pb->ownerBody == rs.rigidbody && !pb->trigger) {
            // With the body at (0, 1, 0) and a part at (0, 3, 0), both unturned, the child sits at
            // (0, 2, 0).
            rs.compound.addChildShape(inverse * PoseOf(*pb), pb->shape.get());
            // Entry i must describe child shape i, since SyncRigidbodies updates children by this
            // index.
            rs.parts.push_back(pb.get());
        }
    rs.needsRebuild = false;
    rs.mass = -1.0f;  // reconfigure: mass properties depend on the parts
}

void PhysicsWorld::ConfigureRigidbody(RigidbodyState& rs) {
    const Rigidbody& r = *rs.rigidbody;
    // The last applied settings are kept in the state, so an unchanged body already in the world
    // costs only these comparisons.
    if (rs.mass == r.mass && rs.kinematic == r.isKinematic && rs.useGravity == r.useGravity &&
        rs.freezeRotation == r.freezeRotation && rs.drag == r.drag && rs.angularDrag == r.angularDrag && rs.inWorld)
        return;
    // The raw value is what gets remembered, so a bad mass is not reported again on each step.
    if (r.mass <= 0.0f && rs.mass != r.mass)
        Debug::LogError("Rigidbody on \"" + r.gameObject().name() + "\": mass must be above 0; using 1");
    rs.mass = r.mass;
    rs.kinematic = r.isKinematic;
    rs.useGravity = r.useGravity;
    rs.freezeRotation = r.freezeRotation;
    rs.drag = r.drag;
    rs.angularDrag = r.angularDrag;
    btRigidBody& body = *rs.body;
    // Taken out before the change and added again after it, because Bullet chooses the group and
    // body lists when a body is added.
    if (rs.inWorld) dynWorld_.removeRigidBody(&body);
    float mass = r.mass > 0.0f ? r.mass : 1.0f;
    if (r.isKinematic) {
        // Zero mass is how Bullet marks a body that forces cannot move.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // A body without parts still needs some inertia to turn; this value is used until a shape
        // can supply its own.
        btVector3 inertia(mass, mass, mass);
        if (rs.compound.getNumChildShapes() > 0) rs.compound.calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    body.setDamping(std::clamp(r.drag, 0.0f, 1.0f), std::clamp(r.angularDrag, 0.0f, 1.0f));
    body.setAngularFactor(r.freezeRotation ? 0.0f : 1.0f);
    // The flag keeps the world's gravity from overwriting this body's own, both on adding and in
    // later world changes.
    body.setFlags(r.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    if (r.isKinematic) dynWorld_.addRigidBody(&body, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::DefaultFilter);
    else dynWorld_.addRigidBody(&body);
    // Comes after setMassProps, since Bullet stores gravity as a force using the mass. The zero
    // clears gravity left from before it was switched off.
    body.setGravity(r.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
    rs.inWorld = true;
}

// Brings each Bullet body up to date in a fixed order: parts, settings, pose, then moved parts.
// The rebuild comes first because it forces the settings to be applied again.
void PhysicsWorld::SyncRigidbodies() {
    dynamicBodies_ = 0;
    for (auto& owned : rigidbodies_) {
        RigidbodyState& rs = *owned;
        if (rs.needsRebuild) RebuildCompound(rs);
        ConfigureRigidbody(rs);
        btRigidBody& body = *rs.body;
        const Transform& t = rs.rigidbody->transform();
        if (t.changeStamp() != rs.stamp) {  // moved by the game (or first seen): place the body there
            btTransform pose = BodyPose(*rs.rigidbody);
            body.setWorldTransform(pose);
            // Without this Bullet would still interpolate from the place the body was moved away
            // from.
            body.setInterpolationWorldTransform(pose);
            if (!rs.kinematic) body.activate(true);
            rs.stamp = t.changeStamp();
        }
        // Parts moved against the body (a pose moving a limb) move in the compound.
        btTransform inverse = body.getWorldTransform().inverse();
        bool changed = false;
        for (std::size_t i = 0; i < rs.parts.size(); ++i) {
            btTransform local = inverse * PoseOf(*rs.parts[i]);
            const btTransform& was = rs.compound.getChildTransform(int(i));
            // The limit is on a squared length, so shifts under 0.00001 are treated as rounding
            // noise and cause no update.
            if ((local.getOrigin() - was.getOrigin()).length2() > 1e-10f ||
                (local.getRotation() - was.getRotation()).length2() > 1e-10f) {
                // Passing false puts off the compound's box, which is then recalculated once after
                // the loop.
                rs.compound.updateChildTransform(int(i), local, false);
                changed = true;
            }
        }
        if (changed) rs.compound.recalculateLocalAabb();
        // FixedStep skips the simulation when this count stays at zero.
        if (!rs.kinematic) ++dynamicBodies_;
    }
}

void PhysicsWorld::ReadBackRigidbodies() {
    for (auto& owned : rigidbodies_) {
        RigidbodyState& rs = *owned;
        // Kinematic bodies are driven by their transforms, and a sleeping body has not moved, so
        // neither is written back.
        if (rs.kinematic || !rs.body->isActive()) continue;
        const btTransform& pose = rs.body->getWorldTransform();
        Transform& t = rs.rigidbody->transform();
        t.SetPosition(ToGlm(pose.getOrigin()));
        t.SetRotation(ToGlm(pose.getRotation()));
        // Taken after both setters, so the next sync does not mistake the simulation's own move
        // for one by the game.
        rs.stamp = t.changeStamp();
    }
}

// ---------------------------------------------------------------------------------------------
// Keeping Bullet in step with the transforms

void PhysicsWorld::SyncBody(PhysicsBody& pb, bool checkFields) {
    const Transform& t = *pb.transform;
    bool moved = t.changeStamp() != pb.stamp;
    if (!moved && !checkFields) return;
    bool reinsert = false;
    if (moved && t.parent() != pb.parent) {  // re-parented: the compound may have changed
        // Marked twice on purpose: here the old owner loses a part, and after FindOwner the new
        // owner gains one.
        MarkOwnerRebuild(pb);
        FindOwner(pb);
        MarkOwnerRebuild(pb);
        reinsert = true;
    }
    bool trigger = pb.collider->isTrigger && pb.key.kind != 4;
    bool mover = pb.ownerController || (pb.ownerBody && !pb.ownerBody->isKinematic);
    if (trigger != pb.trigger || mover != pb.mover) {
        reinsert = true;
        MarkOwnerRebuild(pb);
    }
    // The scale can change only with the transform, so an unmoved object reuses the stored one.
    ShapeKey key = KeyOf(*pb.collider, pb.key.kind, moved ? t.lossyScale() : pb.key.b);
    std::unique_ptr<btCollisionShape> old;
    if (!(key == pb.key)) {
        pb.key = key;
        // The old shape stays alive in this local until Reinsert and the compound rebuild have
        // stopped using it.
        old = std::move(pb.shape);
        RebuildShape(pb);
        reinsert = true;
        MarkOwnerRebuild(pb);
    }
    pb.stamp = t.changeStamp();
    if (reinsert) {
        Reinsert(pb);
        // Done at once rather than on the next step, as the compound would otherwise point at the
        // shape freed on return.
        if (old && pb.ownerBody && pb.ownerBody->physicsState_) RebuildCompound(*pb.ownerBody->physicsState_);
        return;
    }
    if (!moved && pb.centerSeen == pb.collider->center) return;
    pb.centerSeen = pb.collider->center;
    btTransform pose = PoseOf(pb);
    const btTransform& was = pb.query.getWorldTransform();
    // A controller's pose ignores rotation, so turning on the spot changes the stamp but not the
    // pose.
    if (pose.getOrigin() == was.getOrigin() && pose.getBasis() == was.getBasis()) return;  // a turning controller
    pb.query.setWorldTransform(pose);
    // Bullet will not refresh a sleeping static object's box by itself, and rays would miss it at
    // its new place.
    queryWorld_.updateSingleAabb(&pb.query);
    if (pb.solid) {
        pb.solid->setWorldTransform(pose);
        pb.solid->setInterpolationWorldTransform(pose);
        if (!pb.ownerController) dynWorld_.updateSingleAabb(pb.solid.get());  // a controller's: on the next step
    }
}

// Brings the query world in step with the game. Owners come first, then moved transforms, then, if
// asked, the collider's own fields.
void PhysicsWorld::Sync(bool checkFields) {
    if (topologyDirty_) {
        topologyDirty_ = false;
        for (auto& pb : bodies_) {
            // Compares the owner before and after the lookup, so only records whose owner changed
            // are reinserted.
            Rigidbody* body = pb->ownerBody;
            CharacterController* cc = pb->ownerController;
            FindOwner(*pb);
            if (body != pb->ownerBody || cc != pb->ownerController) {
                if (body && body->physicsState_) body->physicsState_->needsRebuild = true;
                MarkOwnerRebuild(*pb);
                Reinsert(*pb);
            }
        }
        // A change of owner can alter the mover flag, so the fields are checked as well.
        checkFields = true;
    }
    std::uint64_t latest = Transform::latestChangeStamp();
    // With nothing moved anywhere this is one comparison, which lets each query call Sync first.
    if (!checkFields && latest == syncedStamp_) return;
    for (Transform* t : changed_) SyncObject(*t);
    Transform::ClearChanged(changed_);
    if (checkFields) {
        // Records and colliders lie all over the heap: fetch a few ahead of the comparisons.
        const std::size_t n = bodies_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The record is fetched eight ahead so that it is at hand four turns later, when its
            // collider pointer is read.
            if (i + 8 < n) __builtin_prefetch(bodies_[i + 8].get());
            if (i + 4 < n) __builtin_prefetch(bodies_[i + 4]->collider);
            CheckFields(*bodies_[i]);
        }
    }
    syncedStamp_ = latest;
}

// The moves are in already: only the collider's own fields are compared here.
void PhysicsWorld::CheckFields(PhysicsBody& pb) {
    const Collider& c = *pb.collider;
    bool trigger = c.isTrigger && pb.key.kind != 4;
    bool mover = pb.ownerController || (pb.ownerBody && !pb.ownerBody->isKinematic);
    // The stored scale is passed back in, so the keys differ only if the collider's own fields do.
    if (trigger == pb.trigger && mover == pb.mover && c.center == pb.centerSeen &&
        KeyOf(c, pb.key.kind, pb.key.b) == pb.key)
        return;
    SyncBody(pb, true);
}

void PhysicsWorld::SyncObject(const Transform& t) {
    auto it = byTransform_.find(&t);
    if (it == byTransform_.end()) return;
    for (PhysicsBody* pb = it->second; pb; pb = pb->nextOnTransform) SyncBody(*pb, false);
}

// Children move with their parent, so colliders anywhere below the object need the same update.
void PhysicsWorld::SyncSubtree(Transform& t) {
    SyncObject(t);
    for (Transform* child : t.children()) SyncSubtree(*child);
}

// Returns false and leaves lo and hi untouched when the collider has no record; callers then use
// their own fallback.
bool PhysicsWorld::Bounds(const Collider& c, glm::vec3& lo, glm::vec3& hi) {
    if (!c.physicsBody_) return false;
    Sync();
    btVector3 a, b;
    // Measured from the shape and the current pose, not read from Bullet's stored box, which may
    // be padded.
    c.physicsBody_->shape->getAabb(PoseOf(*c.physicsBody_), a, b);
    lo = ToGlm(a);
    hi = ToGlm(b);
    return true;
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    gravity_ = g;
    dynWorld_.setGravity(ToBt(g));
    // Bullet's world passes new gravity on to awake bodies only, so sleeping ones must be given it
    // here.
    for (auto& rs : rigidbodies_)
        if (rs->useGravity) rs->body->setGravity(ToBt(g));
}

// ---------------------------------------------------------------------------------------------
// The fixed step and its contacts

void PhysicsWorld::FixedStep(float dt) {
    Sync(true);
    SyncRigidbodies();
    if (dynamicBodies_ > 0) {
        // Zero substeps makes Bullet advance once by exactly dt instead of dividing time into its
        // own steps.
        dynWorld_.stepSimulation(dt, 0);
        ReadBackRigidbodies();
        // Carries the simulated poses into the query world; without it contacts would be found at
        // the positions from before the step.
        Sync(false);
    }
    CollectContacts();
}

// Compares this step's touching pairs with those of the last step and queues an event for each
// pair that began or ended.
void PhysicsWorld::CollectContacts() {
    queryWorld_.performDiscreteCollisionDetection();
    nextContacts_.clear();
    const int manifolds = queryDispatcher_.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = queryDispatcher_.getManifoldByIndexInternal(i);
        // Each manifold is reduced to its deepest point under kTouch: of distances 0.015, -0.002
        // and 0.03 the second is chosen. With none, the pair is not touching.
        int deepest = -1;
        for (int j = 0; j < m->getNumContacts(); ++j)
            if (m->getContactPoint(j).getDistance() < kTouch &&
                (deepest < 0 || m->getContactPoint(j).getDistance() < m->getContactPoint(deepest).getDistance()))
                deepest = j;
        if (deepest < 0) continue;
        PhysicsBody* a = BodyOf(m->getBody0());
        PhysicsBody* b = BodyOf(m->getBody1());
        bool trigger = a->trigger || b->trigger;
        if (!trigger && !a->mover && !b->mover) continue;
        const btManifoldPoint& p = m->getContactPoint(deepest);
        btVector3 normal = p.m_normalWorldOnB;  // from b towards a
        btVector3 point = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
        // The lower serial goes first so that a pair compares equal from step to step. Swapping
        // the parties flips the normal, which therefore still points from b towards a.
        if (a->serial > b->serial) {
            std::swap(a, b);
            normal = -normal;
        }
        nextContacts_.push_back({a->serial, b->serial, trigger, a, b, point, normal});
    }
    // The merges below need both lists sorted and free of duplicates.
    std::sort(nextContacts_.begin(), nextContacts_.end());
    nextContacts_.erase(std::unique(nextContacts_.begin(), nextContacts_.end()), nextContacts_.end());

    auto event = [&](const Pair& p, bool enter) {
        events_.push_back({enter, p.trigger, p.pa->collider, p.pb->collider, p.pa->ownerObject, p.pb->ownerObject,
                           ToGlm(p.point), ToGlm(p.normalOnB)});
    };
    // Exits first, then enters, each in pair order.
    std::size_t i = 0, j = 0;
    // With old pairs 1-2 and 1-5 and new pairs 1-2 and 3-4, this pass reports the exit of 1-5.
    while (i < contacts_.size()) {
        while (j < nextContacts_.size() && nextContacts_[j] < contacts_[i]) ++j;
        if (j == nextContacts_.size() || !(nextContacts_[j] == contacts_[i])) event(contacts_[i], false);
        ++i;
    }
    // The same walk with the roles exchanged; in that example it reports the enter of 3-4.
    for (i = 0, j = 0; j < nextContacts_.size(); ++j) {
        while (i < contacts_.size() && contacts_[i] < nextContacts_[j]) ++i;
        if (i == contacts_.size() || !(contacts_[i] == nextContacts_[j])) event(nextContacts_[j], true);
    }
    // The new pairs become the old ones for the next step, and both buffers keep their memory.
    contacts_.swap(nextContacts_);
}

namespace {

// A rigid body above the collider decides first, then the controller itself; whatever else it is
// counts as standing still.
glm::vec3 VelocityOf(const Collider& c) {
    Ref<Rigidbody> r = c.attachedRigidbody();
    if (r) return r->velocity();
    if (auto* cc = dynamic_cast<const CharacterController*>(&c)) return cc->velocity();
    return glm::vec3(0.0f);
}

// One party's callbacks: on the collider's own object and on its compound owner's, once each.
void RaiseSide(const PhysicsWorld::Event& e, Collider& self, GameObject* owner, Collider& other, glm::vec3 normal) {
    // The second entry is null when the collider sits on its owner, so that object is not told
    // twice.
    GameObject* targets[2] = {&self.gameObject(), owner != &self.gameObject() ? owner : nullptr};
    Collision collision;
    // Trigger callbacks receive only the other collider, so the contact details are filled in for
    // collisions alone.
    if (!e.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.point = e.point;
        collision.normal = normal;
        collision.relativeVelocity = VelocityOf(self) - VelocityOf(other);
    }
    for (GameObject* target : targets) {
        // Tested for each target in turn, because callbacks on the first may have switched the
        // second off.
        if (!target || !target->activeInHierarchy()) continue;
        ForEachBehaviour(*target, [&](Behaviour& b) {
            if (e.trigger && e.enter) SceneLifecycle::Guarded(b, "OnTriggerEnter", [&] { b.OnTriggerEnter(other); });
            else if (e.trigger) SceneLifecycle::Guarded(b, "OnTriggerExit", [&] { b.OnTriggerExit(other); });
            else if (e.enter) SceneLifecycle::Guarded(b, "OnCollisionEnter", [&] { b.OnCollisionEnter(collision); });
            else SceneLifecycle::Guarded(b, "OnCollisionExit", [&] { b.OnCollisionExit(collision); });
        });
    }
}

}  // namespace

void PhysicsWorld::Raise(const Event& e) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    // A party switched off by an earlier callback of this step has no contacts any more.
    if (!a || !b || !a->physicsBody_ || !b->physicsBody_) return;
    // The stored normal points from b towards a, which suits a as it is; b gets it reversed.
    RaiseSide(e, *a, e.ownerA.get(), *b, e.normal);
    // The callbacks just run may have removed either collider, and then the other side is not
    // told.
    if (!b->physicsBody_ || !a->physicsBody_) return;
    RaiseSide(e, *b, e.ownerB.get(), *a, -e.normal);
}

void PhysicsWorld::AfterFixedStep() {
    std::vector<Event> events;
    // Events are moved out first, so a callback that queues new ones cannot disturb the loop.
    events.swap(events_);
    for (const Event& e : events) Raise(e);
    events.clear();
    if (events_.empty()) events_.swap(events);  // keep the capacity
}

void PhysicsWorld::OnSceneUnloaded() {
    // Dropped without exit events; the pairs hold plain pointers to records of the scene that is
    // going away.
    contacts_.clear();
    events_.clear();
}

void PhysicsWorld::HandleInput() {
    if (DebugDraw::enabled()) DebugDraw::Clear();
}

void PhysicsWorld::EndFrame() {
    if (!DebugDraw::enabled()) return;
    // Catches moves made late in the frame, so the outlines are drawn where the objects are.
    Sync(false);
    queryWorld_.debugDrawWorld();
}

// ---------------------------------------------------------------------------------------------
// Ray casts

namespace {

// Whether a point lies inside a capsule, sphere or box (a ray from there never hits it); false for
// other shapes, which the hit's fraction decides.
bool Contains(const btCollisionObject& o, const btVector3& point) {
    const btCollisionShape* shape = o.getCollisionShape();
    btVector3 p = o.getWorldTransform().invXform(point);
    switch (shape->getShapeType()) {
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* capsule = static_cast<const btCapsuleShape*>(shape);
        int up = capsule->getUpAxis();
        // Subtracting the nearest point on the capsule's axis leaves the distance to it. With half
        // height 0.5 and radius 0.5, the point (0, 0.8, 0) leaves 0.3, which is inside.
        p[up] -= std::clamp(p[up], -capsule->getHalfHeight(), capsule->getHalfHeight());
        return p.length2() < capsule->getRadius() * capsule->getRadius();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        float r = static_cast<const btSphereShape*>(shape)->getRadius();
        return p.length2() < r * r;
    }
    case BOX_SHAPE_PROXYTYPE: {
        // The margin is part of the box's real surface, so leaving it out would miss points just
        // under the faces.
        btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        return std::abs(p.x()) < half.x() && std::abs(p.y()) < half.y() && std::abs(p.z()) < half.z();
    }
    default: return false;
    }
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    std::uint32_t mask;
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : ClosestRayResultCallback(from, to), mask(layerMask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        int layer = BodyOf(object)->collider->gameObject().layer();
        bool inMask = layer < 0 || layer > 31 || ((mask >> layer) & 1u);
        // Leaving out shapes that contain the origin lets the ray reach what lies beyond them.
        return inMask && !Contains(*object, m_rayFromWorld);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Returning the current closest fraction leaves the search range as it was, so farther
        // hits still count.
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;  // starts inside: not a hit
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit* hit) {
    float length2 = glm::dot(direction, direction);
    // An infinite maxDistance is allowed and is cut to kFar below; only a NaN length is refused.
    if (!std::isfinite(length2) || length2 < 1e-12f || !std::isfinite(glm::dot(origin, origin)) ||
        std::isnan(maxDistance)) {
        Debug::LogError("Physics.Raycast: the origin and direction must be finite and the direction not zero");
        return false;
    }
    if (maxDistance <= 0.0f) return false;
    Sync(false);
    glm::vec3 dir = direction / std::sqrt(length2);
    float length = std::isinf(maxDistance) ? kFar : maxDistance;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback cb(from, to, layerMask);
    queryWorld_.rayTest(from, to, cb);
    // The direction has unit length, so a fraction of 0.25 on a ray of 20 means a distance of 5.
    float reach = cb.hasHit() ? cb.m_closestHitFraction * length : length;
    DebugDraw::AddLine(origin, origin + dir * reach, DebugDraw::kRed);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->collider = BodyOf(cb.m_collisionObject)->collider;
        hit->point = ToGlm(cb.m_hitPointWorld);
        hit->normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
        hit->distance = reach;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Character controller moves

namespace {

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsBody* self;
    btVector3 dir;
    SweepCallback(const PhysicsBody* s, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* pb = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // Skips the controller itself, triggers, and colliders under the same owner, which would
        // otherwise block their own controller.
        return pb != self && !pb->trigger && pb->ownerObject != self->ownerObject;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A controller resting against a wall would be stopped at fraction zero even when sliding
        // along it; only surfaces it moves into count.
        if (n.dot(dir) > -1e-4f) return m_closestHitFraction;  // moving along or away from it
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

}  // namespace

bool PhysicsWorld::Sweep(PhysicsBody& self, const btVector3& from, const btVector3& to, SweepResult& out) {
    // A path this short has no usable direction, and the callback normalises it, so it counts as
    // free.
    if ((to - from).length2() < 1e-12f) return false;
    SweepCallback cb(&self, from, to);
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    // The cast holds because a controller's shape is a capsule; self must not be a record of
    // another kind.
    queryWorld_.convexSweepTest(static_cast<btConvexShape*>(self.shape.get()), a, b, cb, 0.0f);
    if (!cb.hasHit()) return false;
    out.fraction = cb.m_closestHitFraction;
    out.normal = cb.m_hitNormalWorld.normalized();
    out.point = cb.m_hitPointWorld;
    out.collider = BodyOf(cb.m_hitCollisionObject)->collider;
    return true;
}

// Moves pos along the motion and, at each obstacle, turns what is left along the surface. After
// four obstacles the rest is dropped, which bounds the work in tight corners.
void PhysicsWorld::SlideMove(PhysicsBody& self, btVector3& pos, btVector3 motion, float cosSlope, MoveState& m) {
    for (int iteration = 0; iteration < 4; ++iteration) {
        float length = motion.length();
        if (length < 1e-6f) return;
        SweepResult hit;
        if (!Sweep(self, pos, pos + motion, hit)) {
            pos += motion;
            return;
        }
        btVector3 dir = motion / length;
        // Stops kGap short: a motion of 1 struck at fraction 0.5 advances 0.49. The clamp prevents
        // a backward move when already closer than the gap.
        float advance = std::max(0.0f, hit.fraction * length - kGap);
        pos += dir * advance;
        m.hits.push_back({hit.collider, hit.point, hit.normal});
        // A slope limit of 45 degrees gives a cosine near 0.707, so a normal with y of 0.8 is
        // floor and one with 0.6 is a side.
        bool floor = hit.normal.y() >= cosSlope;
        if (floor) m.flags |= CollidedBelow;
        else if (hit.normal.y() < -0.5f) m.flags |= CollidedAbove;
        else {
            m.flags |= CollidedSides;
            // Kept for Move, which compares this height with the step offset.
            m.lowestSideHit = std::min(m.lowestSideHit, hit.point.y());
        }
        motion = dir * (length - advance);
        // Removes the part heading into the surface. Going straight at a wall leaves nothing, and
        // the length test then ends the loop.
        motion -= hit.normal * motion.dot(hit.normal);
        if (!floor && motion.y() > 0.0f) motion.setY(0.0f);  // no climbing walls or steep slopes
    }
}

// Looks for ground under the capsule within `reach`; one ray, a sweep only where the ray misses.
bool PhysicsWorld::FindGround(PhysicsBody& self, const btVector3& pos, float halfHeight, float reach, float cosSlope,
                              SweepResult& ground) {
    // The ray starts at the capsule's centre, so it has to pass half the height before it leaves
    // the bottom.
    btVector3 from = pos, to = pos - btVector3(0, halfHeight + reach, 0);
    struct GroundRay final : btCollisionWorld::ClosestRayResultCallback {
        const PhysicsBody* self;
        GroundRay(const PhysicsBody* s, const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b), self(s) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const PhysicsBody* pb = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return pb != self && !pb->trigger && pb->ownerObject != self->ownerObject;
        }
    } ray(&self, from, to);
    queryWorld_.rayTest(from, to, ray);
    if (ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= cosSlope) {
        // On return this field holds a distance, not a fraction. With halfHeight 1, reach 0.03 and
        // a ray fraction of 0.99, it is 1.0197 - 1 = 0.0197.
        ground.fraction = ray.m_closestHitFraction * (halfHeight + reach) - halfHeight;  // below the bottom
        ground.normal = ray.m_hitNormalWorld.normalized();
        ground.point = ray.m_hitPointWorld;
        ground.collider = BodyOf(ray.m_collisionObject)->collider;
        return true;
    }
    SweepResult hit;
    // At a ledge the centre may hang over empty space while the edge of the capsule is still
    // supported; the wider sweep finds that.
    if (Sweep(self, pos, pos - btVector3(0, reach, 0), hit) && hit.normal.y() >= cosSlope) {
        // Turned into a distance as well, so the caller can treat both results alike.
        hit.fraction *= reach;
        ground = hit;
        return true;
    }
    return false;
}

// Moves a controller by the given motion plus gravity: slide, try a step, settle on the ground,
// then place the object, push bodies and raise callbacks. Returns flags for the sides that were
// touched.
std::uint32_t PhysicsWorld::Move(CharacterController& cc, const glm::vec3& motion) {
    PhysicsBody* self = cc.physicsBody_;
    if (!self) return CollidedNone;
    if (!std::isfinite(glm::dot(motion, motion))) {
        Debug::LogError("CharacterController.Move on \"" + cc.gameObject().name() + "\": the motion is not a number");
        return CollidedNone;
    }
    Sync(false);
    const float dt = Time::deltaTime();
    const float cosSlope = std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f)));
    const auto* capsule = static_cast<const btCapsuleShape*>(self->shape.get());
    const float halfHeight = capsule->getHalfHeight() + capsule->getRadius();

    if (cc.grounded_ && cc.verticalSpeed_ < 0.0f) cc.verticalSpeed_ = 0.0f;
    // Gravity builds up as speed: a value of 10 over 0.02 s adds 0.2 downward, which moves the
    // controller 0.004 in that frame.
    cc.verticalSpeed_ -= cc.gravity * dt;
    btVector3 total = ToBt(motion) + btVector3(0, cc.verticalSpeed_ * dt, 0);
    btVector3 horizontal(total.x(), 0, total.z());

    // Positions here are the capsule's centre, not the object's own position.
    const btVector3 start = PoseOf(*self).getOrigin();
    MoveState m;
    // Borrows the world's buffer, so a Move called from a hit callback works on a different list
    // and cannot disturb this one.
    m.hits.swap(moveHits_);
    m.hits.clear();
    btVector3 pos = start;
    // On the ground and not going up, the slide is level and the ground probe takes the drop: the
    // common move is one sweep and one ray.
    const bool onGround = cc.grounded_ && total.y() <= 0.0f;
    // The downward part is held back from the slide and added to the ground probe's reach instead.
    const float drop = onGround ? -total.y() : 0.0f;
    SlideMove(*self, pos, onGround ? horizontal : total, cosSlope, m);

    // Blocked at the side, low enough to be a step, while on the ground: try stepping up onto it.
    const float foot = start.y() - halfHeight;
    // With the foot at 0 and a step offset of 0.3, a side hit at height 0.25 qualifies and one at
    // 0.5 does not.
    if (m.lowestSideHit - foot <= cc.stepOffset + kGap && cc.grounded_ && cc.stepOffset > 0.0f && horizontal.length2() > 1e-10f) {
        // The attempt has its own state, so a failed step leaves the plain slide's result as it
        // was.
        MoveState step;
        btVector3 p = start;
        SweepResult up;
        float lift = cc.stepOffset;
        // A low ceiling shortens the lift, so the capsule is not raised into it.
        if (Sweep(*self, p, p + btVector3(0, lift, 0), up)) lift = std::max(0.0f, up.fraction * lift - kGap);
        p += btVector3(0, lift, 0);
        SlideMove(*self, p, horizontal, cosSlope, step);
        // Down again onto whatever is there; the edge of a step counts.
        SweepResult down;
        float drop = lift + kGap;
        // The normal may be almost level because a rounded bottom meets a step's edge at a slant;
        // the height test stops it from climbing anything taller than the offset.
        bool landed = Sweep(*self, p, p - btVector3(0, drop, 0), down) && down.normal.y() > 0.01f &&
                      down.point.y() - foot <= cc.stepOffset + kGap;
        btVector3 slid = pos - start, stepped = p - start;
        slid.setY(0);
        stepped.setY(0);
        // The step is taken only if it gets farther across the ground than the slide did.
        if (landed && stepped.length2() > slid.length2() + 1e-8f) {
            p.setY(p.y() - std::max(0.0f, down.fraction * drop - kGap));
            if (p.y() > start.y() + kGap) {
                pos = p;
                // Replaces the flags, since the side that blocked the slide has been stepped over.
                m.flags = step.flags | CollidedBelow;
                m.hits.insert(m.hits.end(), step.hits.begin(), step.hits.end());
                m.hits.push_back({down.collider, down.point, down.normal});
            }
        }
    }

    // Stand on the ground: snap down onto it unless moving up.
    SweepResult ground;
    // With skin width 0.08 and a drop of 0.004 the probe reaches 0.094, enough to follow the
    // ground down a gentle slope.
    const float reach = std::max(cc.skinWidth, kGap) + kGap + drop;
    if (total.y() <= 0.0f && FindGround(*self, pos, halfHeight, reach, cosSlope, ground)) {
        // Lowers the capsule until kGap is left; when it is closer than that already, it stays
        // where it is.
        if (ground.fraction > kGap) pos.setY(pos.y() - (ground.fraction - kGap));
        m.flags |= CollidedBelow;
        m.hits.push_back({ground.collider, ground.point, ground.normal});
    } else if (drop > 0.0f) {
        SlideMove(*self, pos, btVector3(0, -drop, 0), cosSlope, m);  // walked off an edge: fall
    }
    cc.grounded_ = (m.flags & CollidedBelow) != 0;
    // Landing ends the fall, and striking a ceiling ends the rise; otherwise the old speed would
    // carry into the next move.
    if (cc.grounded_ || ((m.flags & CollidedAbove) && cc.verticalSpeed_ > 0.0f)) cc.verticalSpeed_ = 0.0f;
    // Measured from the distance really covered, so a blocked controller reports less than it was
    // asked for.
    cc.velocity_ = dt > 0.0f ? ToGlm(pos - start) / dt : glm::vec3(0.0f);

    // Place the object, and the world in step with it.
    Transform& t = cc.transform();
    // If nothing else was waiting to be synced, the stamp can skip past this move; otherwise it
    // stays, and the next Sync still takes in the other changes.
    const bool wasSynced = syncedStamp_ == Transform::latestChangeStamp();
    // Adds the change in position, because pos describes the capsule's centre, which can be offset
    // from the object.
    t.SetPosition(t.position() + ToGlm(pos - start));
    SyncSubtree(t);
    if (wasSynced) syncedStamp_ = Transform::latestChangeStamp();

    PushBodies(horizontal, dt, m.hits);
    // Runs last, with the object in place, because callbacks may move or remove the controller; cc
    // is not used after this.
    RaiseControllerHits(cc, total, m.hits);
    m.hits.clear();
    // Gives the larger buffer back for the next move; a nested move may have left its own there.
    if (moveHits_.capacity() < m.hits.capacity()) moveHits_.swap(m.hits);
    return m.flags;
}

// Dynamic bodies the move walked into get the controller's level speed along the move, unless
// they already go that fast that way; what it stands on is not pushed.
void PhysicsWorld::PushBodies(const btVector3& horizontal, float dt, const std::vector<Hit>& hits) {
    float length = horizontal.length();
    if (length < 1e-6f || dt <= 0.0f) return;
    btVector3 dir = horizontal / length;
    float speed = length / dt;
    for (const Hit& hit : hits) {
        PhysicsBody* pb = hit.collider ? hit.collider->physicsBody_ : nullptr;
        Rigidbody* owner = pb ? pb->ownerBody : nullptr;
        // The normal points towards the controller, so a y above 0.7 means it stands on the body
        // instead of walking into it.
        if (!owner || owner->isKinematic || !owner->physicsState_ || hit.normal.y() > 0.7f) continue;
        btRigidBody& body = *owner->physicsState_->body;
        float along = body.getLinearVelocity().dot(dir);
        if (along >= speed) continue;
        // Adds only what is lacking: at speed 3, a body already doing 1 that way gains 2. A second
        // hit on the same body then finds nothing left to add.
        body.setLinearVelocity(body.getLinearVelocity() + dir * (speed - along));
        body.activate(true);
    }
}

void PhysicsWorld::RaiseControllerHits(CharacterController& cc, const btVector3& total, std::vector<Hit>& hits) {
    // Each collider once per move, in the order the move touched them.
    for (std::size_t i = 0; i < hits.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (hits[j].collider == hits[i].collider) {
                // Later duplicates are blanked, not erased, so the first touch keeps its place in
                // the order.
                hits[i].collider = nullptr;
                break;
            }
    float length = total.length();
    // A move of zero length has no direction, and dividing by it would give NaN.
    glm::vec3 direction = length > 0.0f ? ToGlm(total / length) : glm::vec3(0.0f);
    Ref<CharacterController> self = &cc;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (!hits[i].collider) continue;  // colliders live on until the frame's end, even when switched off
        ControllerColliderHit hit;
        hit.controller = self;
        hit.collider = hits[i].collider;
        hit.point = ToGlm(hits[i].point);
        hit.normal = ToGlm(hits[i].normal);
        hit.moveDirection = direction;
        hit.moveLength = length;
        CharacterController* mover = self.get();
        // Checked before each hit, because an earlier callback may have destroyed the controller
        // or switched its object off.
        if (!mover || !hit.collider || !mover->gameObject().activeInHierarchy()) return;
        ForEachBehaviour(mover->gameObject(), [&](Behaviour& b) {
            SceneLifecycle::Guarded(b, "OnControllerColliderHit", [&] { b.OnControllerColliderHit(hit); });
        });
    }
}

}  // namespace engine
