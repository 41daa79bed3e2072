#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_test;

TEST(Rigidbody, AddedAtRunTimeAndPushedMovesAlongTheForceAndFalls) {
    Simulation sim;
    Ref<GameObject> piece;
    LoadScene(sim, [&](Scene& s) {
        Box(s, "Floor", {0, -0.5f, 0}, {4, 1, 4});
        piece = &Box(s, "WallPiece", {0, 0.5f, 1.2f});  // near the floor's edge
    });
    sim.Step(5);
    EXPECT_FLOAT_EQ(piece->transform().position().z, 1.2f);  // static until it gets a body
    auto& rb = piece->AddComponent<Rigidbody>();
    rb.AddForce({0, 0, 200});
    sim.Step(60);
    glm::vec3 p = piece->transform().position();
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
    rb.isKinematic = false;
    sim.Step(10);
    EXPECT_LT(box->transform().position().y, 5.0f);
    Destroy(rb);
    sim.Step(1);
    float y = box->transform().position().y;
    sim.Step(10);
    EXPECT_FLOAT_EQ(box->transform().position().y, y);
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}));
}
