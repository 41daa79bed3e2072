#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_test;

TEST(Raycast, ReportsTheNearestOfTwoBoxesWithPointNormalAndDistance) {
    Simulation sim;
    LoadScene(sim, [](Scene& s) {
        Box(s, "Far", {0, 0, 8});
        Box(s, "Near", {0, 0, 4});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}
