// The reference level's physics workload, twice: on the engine (components in a scene) and as a
// bare program on Bullet. 200 static boxes; N enemies with capsule controllers that each frame cast
// a 1.5-unit ray ahead, measure their distance to the hero, turn to face it and move toward it; a
// hero that looks up every object tagged "Enemy" and "PoliceMan" each frame. An enemy that reaches
// the hero's clearing goes back to where it started, so the load stays the same however long the run.
#include <benchmark/benchmark.h>

#include <cmath>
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
    std::vector<glm::vec3> spots;
    for (int i = 0; i < 15 && spots.size() < 200; ++i)
        for (int j = 0; j < 15 && spots.size() < 200; ++j) {
            glm::vec3 p(-28.0f + 4.0f * i, 1.0f, -28.0f + 4.0f * j);
            if (std::abs(p.x) < 6 && std::abs(p.z) < 6) continue;
            spots.push_back(p);
        }
    return spots;
}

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

struct Enemy : Behaviour {
    Ref<Transform> hero;
    Ref<CharacterController> controller;
    glm::vec3 home{0.0f};
    float distance = 0;
    bool blocked = false;
    void Start() override {
        controller = GetComponent<CharacterController>();
        home = transform().position();
    }
    void Update() override {
        Transform& self = transform();
        blocked = Physics::Raycast(self.position(), self.forward(), 1.5f);
        glm::vec3 target = hero->position();
        distance = glm::distance(self.position(), target);
        if (distance < kHome) {
            self.SetPosition(home);
            return;
        }
        self.LookAt({target.x, self.position().y, target.z});
        controller->Move(self.forward() * (kSpeed * Time::deltaTime()));
    }
};

void EngineLevel(benchmark::State& state) {
    const int n = int(state.range(0));
    Simulation sim;
    sim.AddScene(0, "Level", [&](Scene& s) {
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

struct BareEnemy {
    btCollisionObject object;
    btVector3 home, pos;
    btVector3 forward{0, 0, 1};
    float verticalSpeed = 0;
    bool grounded = false;
};

struct BareIgnoreSelf final : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    btVector3 dir;
    BareIgnoreSelf(const btCollisionObject* s, const btVector3& a, const btVector3& b)
        : ClosestConvexResultCallback(a, b), self(s), dir((b - a).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool world) override {
        if (r.m_hitNormalLocal.dot(dir) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, world);
    }
};

struct BareRay final : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    BareRay(const btCollisionObject* s, const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self; }
};

void BareLevel(benchmark::State& state) {
    const int n = int(state.range(0));
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    world.setForceUpdateAllAabbs(false);
    btBoxShape floorShape(btVector3(40, 0.5f, 40)), wallShape(btVector3(1, 1, 1));
    btCapsuleShape capsule(0.5f, 1.0f);
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    auto addStatic = [&](btCollisionShape* shape, btVector3 at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get());
        statics.push_back(std::move(o));
    };
    addStatic(&floorShape, {0, -0.5f, 0});
    for (glm::vec3 p : WallSpots()) addStatic(&wallShape, {p.x, p.y, p.z});
    std::vector<std::unique_ptr<BareEnemy>> enemies;
    std::vector<int> tags;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_unique<BareEnemy>();
        glm::vec3 p = EnemySpot(i, n);
        e->home = e->pos = {p.x, p.y, p.z};
        e->object.setCollisionShape(&capsule);
        e->object.setWorldTransform(btTransform(btQuaternion::getIdentity(), e->pos));
        world.addCollisionObject(&e->object);
        enemies.push_back(std::move(e));
        tags.push_back(i % 4 == 0 ? 1 : 0);
    }
    const btVector3 hero(0, 0, 0);
    const float dt = float(kFrame), gap = 0.01f, halfHeight = 1.0f;
    double fixedClock = 0;
    auto frame = [&] {
        // The hero's look-ups: every enemy and every policeman.
        std::size_t seen = 0;
        for (int tag : tags) seen += tag == 0;
        for (int tag : tags) seen += tag == 1;
        benchmark::DoNotOptimize(seen);
        for (auto& ep : enemies) {
            BareEnemy& e = *ep;
            BareRay ahead(&e.object, e.pos, e.pos + e.forward * 1.5f);
            world.rayTest(e.pos, e.pos + e.forward * 1.5f, ahead);
            benchmark::DoNotOptimize(ahead.hasHit());
            btVector3 toHero(hero.x() - e.pos.x(), 0, hero.z() - e.pos.z());
            if ((hero - e.pos).length() < kHome) {
                e.pos = e.home;
            } else {
                e.forward = toHero.normalized();
                if (e.grounded) e.verticalSpeed = 0;
                e.verticalSpeed -= 9.81f * dt;
                btVector3 motion = e.forward * (kSpeed * dt) + btVector3(0, e.verticalSpeed * dt, 0);
                BareIgnoreSelf sweep(&e.object, e.pos, e.pos + motion);
                world.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), e.pos),
                                      btTransform(btQuaternion::getIdentity(), e.pos + motion), sweep);
                if (sweep.hasHit()) e.pos += motion * std::max(0.0f, sweep.m_closestHitFraction - gap / motion.length());
                else e.pos += motion;
                btVector3 down = e.pos - btVector3(0, halfHeight + 2 * gap + 0.08f, 0);
                BareRay ground(&e.object, e.pos, down);
                world.rayTest(e.pos, down, ground);
                e.grounded = ground.hasHit();
                if (e.grounded) e.pos.setY(ground.m_hitPointWorld.y() + halfHeight + gap);
            }
            e.object.setWorldTransform(btTransform(btQuaternion::getIdentity(), e.pos));
            world.updateSingleAabb(&e.object);
        }
        // Contacts are read every fixed step, as the engine does.
        for (fixedClock += kFrame; fixedClock >= 0.02; fixedClock -= 0.02) world.performDiscreteCollisionDetection();
    };
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) frame();
    for (auto& e : enemies) world.removeCollisionObject(&e->object);
    for (auto& o : statics) world.removeCollisionObject(o.get());
    state.SetLabel("bare Bullet");
}

}  // namespace

BENCHMARK(BareLevel)->Arg(5)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineLevel)->Arg(5)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
