/*
 * Checks what Physics::Raycast hits and what it reports about the hit. The scenes hold one or two
 * colliders at known places, so the expected distances follow from box faces half a unit from
 * their centres. No test here steps the simulation: the queries must answer right after a load, a
 * move or a switch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

using namespace physics_test;

TEST(Raycast, ReportsTheNearestOfTwoBoxesWithPointNormalAndDistance) {
    Simulation sim;
    LoadScene(sim, [](Scene& s) {
        // The far box is created first, so a query that returned the first collider in creation
        // order would fail.
        Box(s, "Far", {0, 0, 8});
        Box(s, "Near", {0, 0, 4});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Near");
    // The near box's face is at 4 - 0.5 = 3.5, and its normal points back along the ray.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST(Raycast, RespectsLengthLayersAndSkipsWhatIsOffOrStartsAroundTheRay) {
    Simulation sim;
    Ref<GameObject> box;
    LoadScene(sim, [&](Scene& s) { box = &Box(s, "Box", {0, 0, 3}); });  // its face at 2.5
    struct Case {
        const char* what;
        std::function<void()> setup;
        glm::vec3 origin;
        float length;
        std::uint32_t mask;
        bool hits;
    };
    // The face at 2.5 is within 2.6 but beyond 2.0. The masks hold one bit per layer, so ~(1u <<
    // 3) leaves out just layer 3, where the setup has put the box.
    const Case cases[] = {
        {"unlimited", [] {}, {0, 0, 0}, kInfinity, kAllLayers, true},
        {"long enough", [] {}, {0, 0, 0}, 2.6f, kAllLayers, true},
        {"too short", [] {}, {0, 0, 0}, 2.0f, kAllLayers, false},
        {"starts inside", [] {}, {0, 0, 3}, kInfinity, kAllLayers, false},
        {"layer masked out", [&] { box->SetLayer(3); }, {0, 0, 0}, kInfinity, ~(1u << 3), false},
        {"layer in the mask", [&] { box->SetLayer(3); }, {0, 0, 0}, kInfinity, 1u << 3, true},
        {"trigger", [&] { box->GetComponent<BoxCollider>()->isTrigger = true; }, {0, 0, 0}, kInfinity, kAllLayers, true},
        {"switched off", [&] { box->GetComponent<BoxCollider>()->SetEnabled(false); }, {0, 0, 0}, kInfinity, kAllLayers, false},
        {"inactive", [&] { box->SetActive(false); }, {0, 0, 0}, kInfinity, kAllLayers, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        EXPECT_EQ(Physics::Raycast(c.origin, {0, 0, 1}, c.length, c.mask), c.hits);
        // Undoes whatever the setup changed, since all cases share one box and would otherwise
        // inherit the last case's state.
        box->SetActive(true);
        box->SetLayer(0);
        box->GetComponent<BoxCollider>()->SetEnabled(true);
        box->GetComponent<BoxCollider>()->isTrigger = false;
    }
}

TEST(Raycast, FollowsMovedObjectsAndRejectsABadDirection) {
    Simulation sim;
    Ref<GameObject> box;
    LoadScene(sim, [&](Scene& s) { box = &Box(s, "Box", {0, 0, 3}); });
    box->transform().SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    RaycastHit hit;
    // The box now spans x 4.5 to 5.5, so the ray along x meets it at 4.5 without a step in
    // between.
    EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    // A zero direction gives no hit and leaves an error as the last log line.
    EXPECT_FALSE(sim.log().lines().empty());
    EXPECT_EQ(sim.log().lines().back().level, LogLevel::Error);
    // A default hit has no object behind it, so asking for one throws.
    EXPECT_THROW(RaycastHit{}.gameObject(), MissingReference);
}

TEST(Raycast, HitsAStaticMeshFromAboveWithItsNormal) {
    Simulation sim;
    LoadScene(sim, [](Scene& s) {
        GameObject& ground = s.CreateObject("Ground");
        ground.transform().SetPosition({0, 1, 0});
        auto& mesh = ground.AddComponent<MeshCollider>();
        mesh.vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
        // Two triangles form a 4 x 4 square and share the diagonal from (-2, -2) to (2, 2) in x
        // and z. The ray at (1, 1) comes down right on that shared edge. The square lies at y 1,
        // so from y 5 the distance is 4.
        mesh.triangles = {0, 2, 1, 0, 3, 2};
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Ground");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // Either sign passes, so the test does not depend on which side the mesh reports.
    EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}));  // beside it
}
