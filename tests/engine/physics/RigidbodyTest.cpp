/*
 * Checks how bodies move: under forces, torque and gravity, when driven by their transform, and
 * after the body is removed. Tests change a Rigidbody through its fields or calls, step the
 * simulation, and then read velocity or position. The force and torque tests use a fresh Floating
 * stage per case, so no speed carries over from one mode to the next.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_test;

TEST(Rigidbody, AddedAtRunTimeAndPushedMovesAlongTheForceAndFalls) {
    Simulation sim;
    Ref<GameObject> piece;
    LoadScene(sim, [&](Scene& s) {
        // The floor's top is at y 0 and its edge at z 2. The piece rests on it and spans z 0.7 to
        // 1.7.
        Box(s, "Floor", {0, -0.5f, 0}, {4, 1, 4});
        piece = &Box(s, "WallPiece", {0, 0.5f, 1.2f});  // near the floor's edge
    });
    sim.Step(5);
    EXPECT_FLOAT_EQ(piece->transform().position().z, 1.2f);  // static until it gets a body
    auto& rb = piece->AddComponent<Rigidbody>();
    rb.AddForce({0, 0, 200});
    sim.Step(60);
    glm::vec3 p = piece->transform().position();
    // The centre has to travel more than 1 and pass the edge. Standing on the floor it would be at
    // y 0.5, so a y below 0 means it went over.
    EXPECT_GT(p.z, 2.2f);
    EXPECT_LT(p.y, 0.0f);  // off the floor's edge and falling
    EXPECT_LT(rb.velocity().y, -1.0f);
}

TEST(Rigidbody, KinematicBodiesFollowTheirTransformAndRemovedBodiesLeaveAStaticCollider) {
    Simulation sim;
    Ref<GameObject> box;
    LoadScene(sim, [&](Scene& s) { box = &Box(s, "Box", {0, 5, 0}); });
    auto& rb = box->AddComponent<Rigidbody>();
    rb.isKinematic = true;
    sim.Step(10);
    EXPECT_FLOAT_EQ(box->transform().position().y, 5.0f);
    // The same body starts to fall once it is no longer kinematic.
    rb.isKinematic = false;
    sim.Step(10);
    EXPECT_LT(box->transform().position().y, 5.0f);
    Destroy(rb);
    sim.Step(1);
    // Read one step after Destroy, so the comparison below covers just the time when the body is
    // gone.
    float y = box->transform().position().y;
    sim.Step(10);
    EXPECT_FLOAT_EQ(box->transform().position().y, y);
    // The box is the scene's sole object, so a hit shows that its collider outlived the body.
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}));
}

namespace {

constexpr float kFixedStep = 0.02f;  // the engine's physics step

// A free-floating body (no gravity, no drag) of mass 2, as a test stage for forces.
struct Floating {
    Simulation sim;
    Ref<Rigidbody> rb;
    Floating() {
        LoadScene(sim, [&](Scene& s) {
            GameObject& o = s.CreateObject("Body");
            o.transform().SetPosition({0, 10, 0});
            o.AddComponent<BoxCollider>();
            rb = &o.AddComponent<Rigidbody>();
            rb->mass = 2.0f;
            rb->useGravity = false;
            // Without angular drag the spin stays at the value the torque gave it, which the exact
            // checks rely on.
            rb->angularDrag = 0.0f;
        });
        // Runs once before a test pushes the body, so the pushes meet a scene that has already
        // started.
        sim.Step(1);
    }
};

}  // namespace

TEST(Rigidbody, ForceModesChangeTheVelocityByTheirRule) {
    const float dt = kFixedStep;
    // With dt 0.02, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration 0.2, while Impulse gives 5
    // and VelocityChange 10. The modes without mass in their rule ignore the 2, and those without
    // dt act at once.
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one physics step from a push of 10 along +x, mass 2
    };
    for (Case c : {Case{ForceMode::Force, 10.0f / 2.0f * dt}, Case{ForceMode::Acceleration, 10.0f * dt},
                   Case{ForceMode::Impulse, 10.0f / 2.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        SCOPED_TRACE(int(c.mode));
        Floating f;
        f.rb->AddForce({10, 0, 0}, c.mode);
        f.sim.Step(2);  // at least one fixed step has run
        // The tolerance is 0.001 for small speeds and grows with larger ones, to 0.01 for a speed
        // of 10.
        EXPECT_NEAR(f.rb->velocity().x, c.expected, 1e-3f * std::max(1.0f, c.expected));
        EXPECT_NEAR(f.rb->velocity().y, 0.0f, 1e-4f);
    }
}

TEST(Rigidbody, TorqueSpinsTheBodyAboutItsAxis) {
    struct Case {
        ForceMode mode;
        float exactSpin;  // 0 when only the direction is known
    };
    // Force and Impulse depend on the body's inertia, which the test does not work out.
    // Acceleration gives 3 * 0.02 = 0.06.
    for (Case c : {Case{ForceMode::Force, 0}, Case{ForceMode::Impulse, 0}, Case{ForceMode::VelocityChange, 3.0f},
                   Case{ForceMode::Acceleration, 3.0f * kFixedStep}}) {
        SCOPED_TRACE(int(c.mode));
        Floating f;
        glm::quat before = f.rb->transform().rotation();
        f.rb->AddTorque({0, 3, 0}, c.mode);
        f.sim.Step(2);
        glm::vec3 w = f.rb->angularVelocity();
        EXPECT_GT(w.y, 0.0f);
        EXPECT_NEAR(w.x, 0.0f, 1e-4f);
        EXPECT_NEAR(w.z, 0.0f, 1e-4f);
        if (c.exactSpin > 0) {
            EXPECT_NEAR(w.y, c.exactSpin, 1e-3f);
        }
        f.sim.Step(30);
        // The dot product of two rotations is the cosine of half the angle between them, so the
        // limit asks for a turn of about half a degree. The absolute value is needed because q and
        // -q are the same rotation.
        EXPECT_LT(std::abs(glm::dot(before, f.rb->transform().rotation())), 0.99999f);  // it turned
        EXPECT_NEAR(f.rb->transform().position().y, 10.0f, 1e-3f);  // without drifting
    }
}

TEST(Rigidbody, ChangingGravityTurnsTheFallOfBodiesThatUseIt) {
    Simulation sim;
    Ref<Rigidbody> falling, floating;
    LoadScene(sim, [&](Scene& s) {
        GameObject& a = s.CreateObject("Falling");
        a.AddComponent<SphereCollider>();
        falling = &a.AddComponent<Rigidbody>();
        GameObject& b = s.CreateObject("Floating");
        b.transform().SetPosition({10, 0, 0});
        b.AddComponent<SphereCollider>();
        floating = &b.AddComponent<Rigidbody>();
        floating->useGravity = false;
    });
    Physics::SetGravity({0, 0, -5});
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, 0, -5));
    sim.Step(60);
    EXPECT_LT(falling->velocity().z, -3.0f);
    // No downward speed: the new gravity replaces the old one and is not added to it.
    EXPECT_NEAR(falling->velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(floating->velocity()), 0.0f, 1e-4f);
    // Gravity is set through a static call and not on sim, so the usual downward pull is put back
    // at the end.
    Physics::SetGravity({0, -9.81f, 0});
}
