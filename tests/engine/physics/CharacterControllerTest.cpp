/*
 * Tests a character controller against floors, walls, steps, other controllers, bodies and a mesh.
 * World loads a floor with its top at y = 0 and a hero carrying the controller and a Walker, which
 * moves it once per frame and gathers the hits of that move. A test sets the walker's motion,
 * steps the simulation, and reads position, flags and hits. The limits in the checks follow from
 * the distance walked and the capsule's radius of 0.5.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

// Moves its controller by `motion` each frame and counts the hits of each move.
class Walker : public Behaviour {
public:
    // A distance per frame, not a speed: 0.05 over 60 steps is 3 metres.
    glm::vec3 motion{0.0f};
    std::vector<std::vector<std::string>> hitsPerMove;
    std::uint32_t lastFlags = 0;
    void Update() override {
        // A fresh list has to exist before Move, because the hits of this move are added to the
        // last list.
        hitsPerMove.emplace_back();
        lastFlags = GetComponent<CharacterController>()->Move(motion);
    }
    void OnControllerColliderHit(const ControllerColliderHit& h) override {
        // The guard covers a hit that arrives while there is no list, for instance before the
        // first Update, when back() would be invalid.
        if (!hitsPerMove.empty()) hitsPerMove.back().push_back(h.gameObject().name());
    }
};

struct World {
    Simulation sim;
    Ref<CharacterController> cc;
    Ref<Walker> walker;
    // The hero stands with its centre at y = 1, so the default start leaves a gap of 0.02 above
    // the floor.
    void Load(std::function<void(Scene&)> extra, glm::vec3 start = {0, 1.02f, 0}) {
        LoadScene(sim, [&, extra](Scene& s) {
            Box(s, "Floor", {0, -0.5f, 0}, {40, 1, 40});
            GameObject& hero = s.CreateObject("Hero");
            hero.transform().SetPosition(start);
            cc = &hero.AddComponent<CharacterController>();
            walker = &hero.AddComponent<Walker>();
            extra(s);
        });
    }
    glm::vec3 position() { return cc->transform().position(); }
};

}  // namespace

TEST(CharacterController, StandsOnTheFloorAndReportsItEachMove) {
    World w;
    w.Load([](Scene&) {}, {0, 3, 0});  // dropped from a height
    // The walker's motion is zero here, so the way down from y = 3 does not come from the test's
    // own input.
    w.sim.Step(90);
    EXPECT_NEAR(w.position().y, 1.0f, 0.03f);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_TRUE(w.walker->lastFlags & CollidedBelow);
    // Drops the lists from the fall, where moves in mid-air touch nothing. Each of the next five
    // moves must hit the floor exactly once.
    w.walker->hitsPerMove.clear();
    w.sim.Step(5);
    EXPECT_NEAR(w.position().y, 1.0f, 0.03f);
    for (auto& hits : w.walker->hitsPerMove) EXPECT_THAT(hits, ::testing::ElementsAre("Floor"));
}

TEST(CharacterController, SlidesAlongAWallAndReportsItOncePerMove) {
    World w;
    w.Load([](Scene& s) { Box(s, "Wall", {0, 1, 2}, {20, 2, 1}); });
    w.walker->motion = {0.05f, 0, 0.1f};  // into the wall at an angle
    // Unhindered, 40 frames would lead to x = 2 and z = 4. The wall's face at z = 1.5 less the
    // radius stops the centre at z = 1, while x must reach at least 1.8.
    w.sim.Step(40);
    glm::vec3 p = w.position();
    EXPECT_LT(p.z, 1.5f - 0.5f + 0.02f);  // stopped at the wall's face (capsule radius 0.5)
    EXPECT_GT(p.z, 0.9f);
    EXPECT_GT(p.x, 40 * 0.05f * 0.9f);  // kept going along it
    int touching = 0;
    for (auto& hits : w.walker->hitsPerMove) {
        auto walls = std::count(hits.begin(), hits.end(), "Wall");
        EXPECT_LE(walls, 1);
        touching += int(walls);
    }
    // The wall is reached after about 10 of the 40 moves, which leaves some 30 that press against
    // it.
    EXPECT_GT(touching, 20);
    EXPECT_TRUE(w.walker->lastFlags & CollidedSides);
}

TEST(CharacterController, StepsUpASmallStepButNotATallOne) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.stepHeight);
        World w;
        // Half the height as centre puts the step's base on the floor. Its front face is at z = 2,
        // so a blocked capsule stops near z = 1.5.
        w.Load([&](Scene& s) { Box(s, "Step", {0, c.stepHeight / 2, 3}, {10, c.stepHeight, 2}); });
        w.walker->motion = {0, 0, 0.05f};
        w.sim.Step(60);
        if (c.climbs) {
            EXPECT_NEAR(w.position().y, 1.0f + c.stepHeight, 0.05f);
            EXPECT_GT(w.position().z, 2.5f);
            // Once up, the hero is carried by the step alone, and the floor is no longer among the
            // hits.
            EXPECT_EQ(w.walker->hitsPerMove.back(), std::vector<std::string>{"Step"});
        } else {
            EXPECT_NEAR(w.position().y, 1.0f, 0.05f);
            EXPECT_LT(w.position().z, 1.6f);
        }
    }
}

TEST(CharacterController, SettingThePositionPlacesItAndSwitchedOffItIsNotTouched) {
    World w;
    Ref<CharacterController> other;
    w.Load([&](Scene& s) {
        GameObject& o = s.CreateObject("Other");
        o.transform().SetPosition({0, 1.02f, 3});
        other = &o.AddComponent<CharacterController>();
    });
    // Written to the transform, not through Move. The controller must start its next move from
    // there, or x would not stay at 10.
    w.cc->transform().SetPosition({10, 1.02f, 0});
    w.walker->motion = {0, 0, 0.05f};
    w.sim.Step(1);
    EXPECT_NEAR(w.position().x, 10.0f, 1e-4f);
    w.cc->transform().SetPosition({0, 1.02f, 0});
    w.sim.Step(60);
    // Free walking would reach z = 3, where the other controller stands. Two radii of 0.5 hold the
    // centres 1 apart, so the hero stops near z = 2.
    EXPECT_LT(w.position().z, 2.0f);  // blocked by the other controller
    other->SetEnabled(false);
    w.sim.Step(60);
    // Another 60 frames add up to 3 metres from about z = 2, well past the place of the disabled
    // controller.
    EXPECT_GT(w.position().z, 4.0f);  // walks through where it stands
}

TEST(CharacterController, PushesDynamicBodiesItWalksIntoButNotKinematicOnes) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        World w;
        Ref<GameObject> crate;
        w.Load([&](Scene& s) {
            crate = &Box(s, "Crate", {0, 0.5f, 2});
            crate->AddComponent<Rigidbody>().isKinematic = kinematic;
        });
        w.walker->motion = {0, 0, 0.05f};
        // 60 frames are 3 metres of walking, enough to reach the crate at z = 2 and push it on. A
        // kinematic crate must not move at all and acts as a wall.
        w.sim.Step(60);
        float crateZ = crate->transform().position().z;
        if (kinematic) {
            EXPECT_FLOAT_EQ(crateZ, 2.0f);
            EXPECT_LT(w.position().z, 1.0f + 0.02f);
        } else {
            EXPECT_GT(crateZ, 2.5f);
            EXPECT_LT(w.position().z, crateZ - 0.5f);  // behind it, never inside
            EXPECT_NEAR(crate->transform().position().x, 0.0f, 0.05f);  // straight along the move
        }
    }
}

TEST(CharacterController, StandsAndWalksOnAMeshFloor) {
    World w;
    w.Load([](Scene& s) {
        GameObject& ramp = s.CreateObject("MeshFloor");
        ramp.transform().SetPosition({0, 0.5f, 0});
        auto& mesh = ramp.AddComponent<MeshCollider>();
        // Two triangles form a 10 x 10 square. The order of the indices makes both face up: for 0,
        // 2, 1 the cross product of the edges from the first corner is (0, 100, 0).
        mesh.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        mesh.triangles = {0, 2, 1, 0, 3, 2};
    }, {0, 2.5f, 0});
    // 90 frames of 0.03 make 2.7 metres, so the hero stays well inside the mesh, whose edge is at
    // z = 5.
    w.walker->motion = {0, 0, 0.03f};
    w.sim.Step(90);
    EXPECT_NEAR(w.position().y, 1.5f, 0.03f);  // on the mesh, above the box floor
    EXPECT_GT(w.position().z, 2.0f);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_THAT(w.walker->hitsPerMove.back(), ::testing::Contains("MeshFloor"));
}
