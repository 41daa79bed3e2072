// The reference level's physics workload, twice: on the engine (components in a scene) and as a
// bare program on Bullet. 200 static boxes; N enemies with capsule controllers that each frame cast
// a 1.5-unit ray ahead, measure their distance to the hero, turn to face it and move toward it; a
// hero that looks up every object tagged "Enemy" and "PoliceMan" each frame. An enemy that reaches
// the hero's clearing goes back to where it started, so the load stays the same however long the run.
// On a busy machine compare the two with --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/Simulation.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr float kSpeed = 2.0f;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kHome = 6.0f;  // this close to the hero, an enemy starts again (the crowd never jams)

// Wall boxes on a grid over a 60 m square, leaving the middle free.
std::vector<glm::vec3> WallSpots() {
    // The 15 by 15 grid has 225 spots, 4 m apart. The nine with x and z both in {-4, 0, 4} are
    // skipped, and the cap of 200 drops the last 16: the whole row at x = 28 and the spot at x =
    // 24, z = 28.
    std::vector<glm::vec3> spots;
    for (int i = 0; i < 15 && spots.size() < 200; ++i)
        for (int j = 0; j < 15 && spots.size() < 200; ++j) {
            glm::vec3 p(-28.0f + 4.0f * i, 1.0f, -28.0f + 4.0f * j);
            if (std::abs(p.x) < 6 && std::abs(p.z) < 6) continue;
            spots.push_back(p);
        }
    return spots;
}

// Spreads the enemies evenly by angle over five rings of radius 14 to 22 m, so neighbours in the
// list do not start side by side. With n = 5, enemy 1 stands at 72 degrees on the 16 m ring. The
// height puts the foot of a 2 m capsule 2 cm above the floor.
glm::vec3 EnemySpot(int i, int n) {
    float angle = 6.2831853f * float(i) / float(n);
    float radius = 14.0f + 2.0f * float(i % 5);
    return {radius * std::cos(angle), 1.02f, radius * std::sin(angle)};
}

// ---- On the engine ----------------------------------------------------------------------------

struct Hero : Behaviour {
    std::size_t seen = 0;
    void Update() override {
        seen = GameObject::FindGameObjectsWithTag("Enemy").size() + GameObject::FindGameObjectsWithTag("PoliceMan").size();
    }
};

// The engine's version of the enemy. The steps of its Update must stay in the same order as the
// loop over enemies in BareLevel, or the two benchmarks no longer measure the same work.
struct Enemy : Behaviour {
    Ref<Transform> hero;
    Ref<CharacterController> controller;
    glm::vec3 home{0.0f};
    float distance = 0;
    bool blocked = false;
    void Start() override {
        controller = GetComponent<CharacterController>();
        // Read in Start, after the scene builder has placed the object, so home is the spot from
        // EnemySpot.
        home = transform().position();
    }
    void Update() override {
        Transform& self = transform();
        // Cast before the turn below, so the ray follows the direction faced at the end of the
        // last frame.
        blocked = Physics::Raycast(self.position(), self.forward(), 1.5f);
        glm::vec3 target = hero->position();
        distance = glm::distance(self.position(), target);
        if (distance < kHome) {
            self.SetPosition(home);
            return;
        }
        // The target is taken at the enemy's own height, which keeps forward level; aiming at the
        // hero's real height would tilt the move up or down.
        self.LookAt({target.x, self.position().y, target.z});
        controller->Move(self.forward() * (kSpeed * Time::deltaTime()));
    }
};

void EngineLevel(benchmark::State& state) {
    const int n = int(state.range(0));
    Simulation sim;
    sim.AddScene(0, "Level", [&](Scene& s) {
        // The floor is 1 m thick and is lowered by half of that on the next line, so its top lies
        // at y = 0 and the 2 m wall cubes centred at y = 1 stand on it.
        s.CreateObject("Floor").AddComponent<BoxCollider>().size = {80, 1, 80};
        s.Find("Floor")->transform().SetPosition({0, -0.5f, 0});
        for (glm::vec3 p : WallSpots()) {
            GameObject& wall = s.CreateObject("Wall");
            wall.transform().SetPosition(p);
            wall.AddComponent<BoxCollider>().size = {2, 2, 2};
        }
        GameObject& hero = s.CreateObject("Hero");
        hero.SetTag("Player");
        hero.AddComponent<Hero>();
        for (int i = 0; i < n; ++i) {
            GameObject& e = s.CreateObject("Enemy");
            // Every fourth enemy is a "PoliceMan": 20 enemies give 5 of them and 15 "Enemy".
            // BareLevel splits its tags by the same rule.
            e.SetTag(i % 4 == 0 ? "PoliceMan" : "Enemy");
            e.transform().SetPosition(EnemySpot(i, n));
            e.AddComponent<CharacterController>();
            e.AddComponent<Enemy>().hero = &hero.transform();
        }
    });
    sim.LoadScene(0);
    sim.Step(30);  // settle on the floor
    for (auto _ : state) sim.Step();
    state.SetLabel("engine");
}

// ---- Bare Bullet ------------------------------------------------------------------------------
// The same work written straight on Bullet: the controller's slide, step and ground logic, and the
// touching pairs read after every fixed step, with no engine objects.

constexpr float kGap = 0.01f, kTouch = 0.02f, kStepOffset = 0.3f, kSkin = 0.08f, kGravity = 9.81f;
// A surface counts as floor when the y of its unit normal is at least this, about 0.707, which
// means a slope of 45 degrees or less.
const float kCosSlope = std::cos(45.0f * 3.14159265f / 180.0f);

// The collision world keeps a pointer to object, so a BareEnemy must not move in memory while it
// is registered. pos and the object's transform hold the same place and have to be changed
// together.
struct BareEnemy {
    btCollisionObject object;
    btVector3 home, pos;
    btVector3 forward{0, 0, 1};
    float verticalSpeed = 0;
    bool grounded = false;
};

struct BareHit {
    const btCollisionObject* object;
    btVector3 point, normal;
};

// fraction has two meanings: out of Sweep it is the part of the path covered, 0 to 1; out of
// Ground it is the distance in metres from the capsule's foot to the ground.
struct BareSweepResult {
    float fraction = 1.0f;
    btVector3 normal, point;
    const btCollisionObject* object = nullptr;
};

struct BareSweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    btVector3 dir;
    // Normalising needs two distinct points; Sweep turns away shorter paths before it builds this
    // callback.
    BareSweepCallback(const btCollisionObject* s, const btVector3& a, const btVector3& b)
        : ClosestConvexResultCallback(a, b), self(s), dir((b - a).normalized()) {}
    // Replaces Bullet's filter-group test: everything but the moving enemy itself can be hit,
    // other enemies included.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool world) override {
        // Returning the current closest fraction leaves the result as it was. A capsule moving
        // level over the floor has normal (0,1,0) and direction (1,0,0), a dot product of 0, so
        // the floor does not stop it. The local normal serves as the world one because no body
        // here is rotated.
        if (r.m_hitNormalLocal.dot(dir) > -1e-4f) return m_closestHitFraction;  // moving along or away
        return ClosestConvexResultCallback::addSingleResult(r, world);
    }
};

// Both kinds of ray start at the centre of an enemy's capsule, so that enemy's own object is left
// out.
struct BareRay final : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    BareRay(const btCollisionObject* s, const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
};

// What one or more Slide calls touched. lowestSideHit stays at 1e30 when no side was hit, which
// makes the step-up test in Move fail. hits is borrowed and must be set before Slide runs.
struct BareMoveState {
    bool below = false, above = false;
    float lowestSideHit = 1e30f;
    std::vector<BareHit>* hits;
};

struct BareMover {
    btCollisionWorld& world;
    btConvexShape& capsule;
    // Distance from the capsule's centre to its foot; it must match the shape given as capsule.
    float halfHeight;

    bool Sweep(const btCollisionObject* self, const btVector3& from, const btVector3& to, BareSweepResult& out) {
        // A path under a millionth of a metre counts as free, and has no usable direction to
        // normalise.
        if ((to - from).length2() < 1e-12f) return false;
        BareSweepCallback cb(self, from, to);
        world.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), from),
                              btTransform(btQuaternion::getIdentity(), to), cb, 0.0f);
        if (!cb.hasHit()) return false;
        out = {cb.m_closestHitFraction, cb.m_hitNormalWorld.normalized(), cb.m_hitPointWorld, cb.m_hitCollisionObject};
        return true;
    }

    // Moves pos along motion for up to four legs. Each leg goes to the first obstacle, then
    // carries on with what is left of the motion along that surface. Whatever remains after the
    // fourth leg is dropped, which bounds the work in corners.
    void Slide(const btCollisionObject* self, btVector3& pos, btVector3 motion, BareMoveState& m) {
        for (int iteration = 0; iteration < 4; ++iteration) {
            float length = motion.length();
            if (length < 1e-6f) return;
            BareSweepResult hit;
            if (!Sweep(self, pos, pos + motion, hit)) {
                pos += motion;
                return;
            }
            btVector3 dir = motion / length;
            // Stops 1 cm short of the surface, so the next sweep does not start in contact. A
            // 0.033 m move hit halfway advances about 0.007 m; a hit nearer than the gap advances
            // 0 rather than backwards.
            float advance = std::max(0.0f, hit.fraction * length - kGap);
            pos += dir * advance;
            m.hits->push_back({hit.object, hit.point, hit.normal});
            // Normals with y from 0.707 up are floor, those below -0.5 are ceiling, and the rest
            // are sides, whose lowest contact decides whether a step up is tried.
            bool floor = hit.normal.y() >= kCosSlope;
            if (floor) m.below = true;
            else if (hit.normal.y() < -0.5f) m.above = true;
            else m.lowestSideHit = std::min(m.lowestSideHit, hit.point.y());
            motion = dir * (length - advance);
            // Takes out the part of the motion that points into the surface. With (0.02, 0, 0.02)
            // left and a wall normal of (-1, 0, 0), the dot product is -0.02 and (0, 0, 0.02)
            // remains.
            motion -= hit.normal * motion.dot(hit.normal);
            // Sliding along a leaning side can turn level motion upwards; clearing y keeps the
            // capsule from climbing slopes too steep to be floor.
            if (!floor && motion.y() > 0.0f) motion.setY(0.0f);
        }
    }

    // Looks for floor within reach below the foot, first with a ray from the centre, then by
    // sweeping the whole capsule. The sweep finds support that the ray misses, as when the centre
    // is already past an edge.
    bool Ground(const btCollisionObject* self, const btVector3& pos, float reach, BareSweepResult& ground) {
        btVector3 to = pos - btVector3(0, halfHeight + reach, 0);
        BareRay ray(self, pos, to);
        world.rayTest(pos, to, ray);
        if (ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= kCosSlope) {
            // Turns the ray's fraction into metres below the foot: with half height 1 and reach
            // 0.09, a hit 1.02 m down gives 0.02. The result is negative when the foot is below
            // the surface.
            ground = {ray.m_closestHitFraction * (halfHeight + reach) - halfHeight, ray.m_hitNormalWorld.normalized(),
                      ray.m_hitPointWorld, ray.m_collisionObject};
            return true;
        }
        BareSweepResult hit;
        if (Sweep(self, pos, pos - btVector3(0, reach, 0), hit) && hit.normal.y() >= kCosSlope) {
            // From a part of the path to metres, to agree with the ray's result.
            hit.fraction *= reach;
            ground = hit;
            return true;
        }
        return false;
    }

    // The controller's move: level slide (or a free slide in the air), a step up where blocked
    // low, then the ground probe.
    void Move(BareEnemy& e, const btVector3& motion, float dt, std::vector<BareHit>& hits, std::vector<BareHit>& stepHits) {
        const btCollisionObject* self = &e.object;
        if (e.grounded && e.verticalSpeed < 0.0f) e.verticalSpeed = 0.0f;
        // Gravity is added on the ground too: one frame from rest gives about 0.16 m/s and 0.0027
        // m down. That keeps total.y negative, so a standing enemy goes on to the ground probe
        // below.
        e.verticalSpeed -= kGravity * dt;
        btVector3 total = motion + btVector3(0, e.verticalSpeed * dt, 0);
        btVector3 horizontal(total.x(), 0, total.z());
        const btVector3 start = e.pos;
        hits.clear();
        BareMoveState m{false, false, 1e30f, &hits};
        btVector3 pos = start;
        // On the ground the slide is level only, and the downward part is held back as drop, to be
        // used up by the ground probe or by the slide after it. In the air the whole motion slides
        // at once.
        const bool onGround = e.grounded && total.y() <= 0.0f;
        const float drop = onGround ? -total.y() : 0.0f;
        Slide(self, pos, onGround ? horizontal : total, m);

        const float foot = start.y() - halfHeight;
        // A step is tried only by a grounded enemy with level motion whose lowest side contact is
        // at most 0.31 m above its foot.
        if (m.lowestSideHit - foot <= kStepOffset + kGap && e.grounded && horizontal.length2() > 1e-10f) {
            // The step is a trial from the start position with its own hit list, so a rejected one
            // leaves pos and hits untouched.
            stepHits.clear();
            BareMoveState step{false, false, 1e30f, &stepHits};
            btVector3 p = start;
            BareSweepResult up;
            float lift = kStepOffset;
            // With too little headroom, the lift shrinks to what is free, less the gap.
            if (Sweep(self, p, p + btVector3(0, lift, 0), up)) lift = std::max(0.0f, up.fraction * lift - kGap);
            p += btVector3(0, lift, 0);
            Slide(self, p, horizontal, step);
            BareSweepResult down;
            float fall = lift + kGap;
            // The landing must face at least slightly up and lie within step height of the old
            // foot. The limit on the normal is looser than kCosSlope, so the rounded foot may land
            // on a step's edge.
            bool landed = Sweep(self, p, p - btVector3(0, fall, 0), down) && down.normal.y() > 0.01f &&
                          down.point.y() - foot <= kStepOffset + kGap;
            btVector3 slid = pos - start, stepped = p - start;
            slid.setY(0);
            stepped.setY(0);
            // The step has to get further across the ground than the plain slide did; the small
            // margin keeps rounding from deciding a tie.
            if (landed && stepped.length2() > slid.length2() + 1e-8f) {
                p.setY(p.y() - std::max(0.0f, down.fraction * fall - kGap));
                // Ending no more than 1 cm higher means nothing was climbed, so the plain slide's
                // result stands.
                if (p.y() > start.y() + kGap) {
                    pos = p;
                    m.below = true;
                    hits.insert(hits.end(), stepHits.begin(), stepHits.end());
                    hits.push_back({down.object, down.point, down.normal});
                }
            }
        }

        BareSweepResult ground;
        // Usually about 0.093 m: skin, gap and the held-back fall. Within this the enemy is drawn
        // down and follows small dips instead of going airborne.
        const float reach = kSkin + kGap + drop;
        if (total.y() <= 0.0f && Ground(self, pos, reach, ground)) {
            // Lowers the enemy until its foot is 1 cm above the ground. One that is already closer
            // is not raised.
            if (ground.fraction > kGap) pos.setY(pos.y() - (ground.fraction - kGap));
            m.below = true;
            hits.push_back({ground.object, ground.point, ground.normal});
        } else if (drop > 0.0f) {
            // No ground in reach, as after walking off an edge: the fall held back above is made
            // now, and may still land on something.
            Slide(self, pos, btVector3(0, -drop, 0), m);
        }
        e.grounded = m.below;
        if (e.grounded || (m.above && e.verticalSpeed > 0.0f)) e.verticalSpeed = 0.0f;
        e.pos = pos;
        e.object.setWorldTransform(btTransform(btQuaternion::getIdentity(), e.pos));
        // The world does not refresh every box by itself, so a moved object has to do it here, or
        // rays and sweeps of the enemies handled after it would look for it at its old place.
        world.updateSingleAabb(&e.object);
        // Each touched object once, as the hit callbacks would see them.
        std::size_t reported = 0;
        // Counts an object at its first appearance only: hits on A, B, A report 2. The search is
        // quadratic.
        for (std::size_t i = 0; i < hits.size(); ++i) {
            bool seen = false;
            for (std::size_t j = 0; j < i && !seen; ++j) seen = hits[j].object == hits[i].object;
            reported += !seen;
        }
        benchmark::DoNotOptimize(reported);
    }
};

// Touching pairs after a fixed step, sorted, compared with the last step's to find starts and ends.
struct BareContacts {
    // Both lists are sorted and before is empty at first, so every pair in the first step counts
    // as a start.
    std::vector<std::pair<const void*, const void*>> now, before;
    void Collect(btCollisionWorld& world) {
        world.performDiscreteCollisionDetection();
        btDispatcher& dispatcher = *world.getDispatcher();
        now.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            bool touching = false;
            // The 2 cm limit is wider than the 1 cm gap the mover keeps, so an enemy standing on
            // the floor counts as touching it.
            for (int j = 0; j < m->getNumContacts(); ++j) touching = touching || m->getContactPoint(j).getDistance() < kTouch;
            if (!touching) continue;
            const void* a = m->getBody0();
            const void* b = m->getBody1();
            // Ordered by address, so a pair compares equal from step to step whichever body Bullet
            // lists first.
            now.push_back(a < b ? std::pair(a, b) : std::pair(b, a));
        }
        std::sort(now.begin(), now.end());
        std::size_t changes = 0;
        // One pass finds the starts, the next the ends: going from {AB, BC} to {BC, CD} makes 2
        // changes. Both searches need the sort above.
        for (auto& p : now) changes += !std::binary_search(before.begin(), before.end(), p);
        for (auto& p : before) changes += !std::binary_search(now.begin(), now.end(), p);
        benchmark::DoNotOptimize(changes);
        // The swap keeps this step's pairs for the next call and reuses the memory of both lists.
        now.swap(before);
    }
};

// Builds the same floor, walls and enemies as EngineLevel, then runs its frame by hand. The world
// keeps pointers to the dispatcher, broadphase and shapes, which are declared so that they outlive
// their use.
void BareLevel(benchmark::State& state) {
    const int n = int(state.range(0));
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    world.setForceUpdateAllAabbs(false);
    // Bullet boxes take half extents, so these are the 80 x 1 x 80 floor and the 2 m wall cubes.
    btBoxShape floorShape(btVector3(40, 0.5f, 40)), wallShape(btVector3(1, 1, 1));
    btCapsuleShape capsule(0.5f, 1.0f);
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    auto addStatic = [&](btCollisionShape* shape, btVector3 at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->forceActivationState(ISLAND_SLEEPING);
        // The filter leaves out pairs of static objects; otherwise each wall standing on the floor
        // would add a pair to every contact step.
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        statics.push_back(std::move(o));
    };
    addStatic(&floorShape, {0, -0.5f, 0});
    for (glm::vec3 p : WallSpots()) addStatic(&wallShape, {p.x, p.y, p.z});
    std::vector<std::unique_ptr<BareEnemy>> enemies;
    std::vector<int> tags;
    for (int i = 0; i < n; ++i) {
        // Allocated one by one, so that growth of the vector does not move an object whose address
        // the world holds.
        auto e = std::make_unique<BareEnemy>();
        glm::vec3 p = EnemySpot(i, n);
        e->home = e->pos = {p.x, p.y, p.z};
        e->object.setCollisionShape(&capsule);
        e->object.setWorldTransform(btTransform(btQuaternion::getIdentity(), e->pos));
        world.addCollisionObject(&e->object);
        enemies.push_back(std::move(e));
        tags.push_back(i % 4 == 0 ? 1 : 0);
    }
    // The half height is the capsule's radius 0.5 plus half of its 1.0 m cylinder.
    BareMover mover{world, capsule, 1.0f};
    BareContacts contacts;
    std::vector<BareHit> hits, stepHits;
    const btVector3 hero(0, 0, 0);
    const float dt = float(kFrame);
    // Time not yet used up by fixed steps. At 1/60 s a frame and 0.02 s a step, the first frame
    // collects no contacts, and over time there are about five steps to six frames.
    double fixedClock = 0;
    auto frame = [&] {
        // Contacts are read every fixed step, before the frame's updates.
        for (fixedClock += kFrame; fixedClock >= 0.02; fixedClock -= 0.02) contacts.Collect(world);
        // The hero's look-ups: every enemy and every policeman.
        std::size_t seen = 0;
        // Two passes, one per tag, to mirror the two look-ups in Hero::Update.
        for (int tag : tags) seen += tag == 0;
        for (int tag : tags) seen += tag == 1;
        benchmark::DoNotOptimize(seen);
        for (auto& ep : enemies) {
            BareEnemy& e = *ep;
            BareRay ahead(&e.object, e.pos, e.pos + e.forward * 1.5f);
            world.rayTest(e.pos, e.pos + e.forward * 1.5f, ahead);
            benchmark::DoNotOptimize(ahead.hasHit());
            btVector3 toHero(hero.x() - e.pos.x(), 0, hero.z() - e.pos.z());
            // Measured in three dimensions from a centre about 1 m up, so the restart comes at
            // roughly 5.9 m across the ground. It also means toHero is never near zero length when
            // normalised below.
            if ((hero - e.pos).length() < kHome) {
                e.pos = e.home;
                e.object.setWorldTransform(btTransform(btQuaternion::getIdentity(), e.pos));
                world.updateSingleAabb(&e.object);
                continue;
            }
            e.forward = toHero.normalized();
            // The two hit lists are shared by all enemies, so their memory is reused; Move clears
            // each before filling it.
            mover.Move(e, e.forward * (kSpeed * dt), dt, hits, stepHits);
        }
    };
    // The same 30 untimed frames as EngineLevel, so both start timing with the enemies settled.
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) frame();
    // The enemies and statics are declared after the world and so are destroyed before it.
    // Removing them first keeps the world's destructor from reaching freed objects.
    for (auto& e : enemies) world.removeCollisionObject(&e->object);
    for (auto& o : statics) world.removeCollisionObject(o.get());
    state.SetLabel("bare Bullet");
}

}  // namespace

// Both versions take the same enemy counts, so their rows can be compared one to one.
BENCHMARK(BareLevel)->Arg(5)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineLevel)->Arg(5)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
