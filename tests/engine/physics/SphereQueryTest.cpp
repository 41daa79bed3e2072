/*
 * Checks the two sphere queries, the swept SphereCastAll and the standing OverlapSphere. Both run
 * against the row of boxes in SweepScene, and results are compared as lists of object names, which
 * checks the order as well as the content. Both queries leave out triggers, unlike Raycast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.gameObject().name());
    return names;
}

// Unit boxes along +z with their near faces at 2.5 and 5.5, a trigger between them and one the sphere
// starts in; a ball of radius 0.5 swept from the origin.
struct SweepScene {
    Simulation sim;
    Ref<GameObject> near, far, trigger, start;
    SweepScene() {
        LoadScene(sim, [this](Scene& s) {
            // The far box is made before the near one, so a result in creation order would fail
            // the nearest-first check.
            far = &Box(s, "Far", {0, 0, 6});
            near = &Box(s, "Near", {0, 0, 3});
            trigger = &Box(s, "Trigger", {0, 0, 4.5f});
            trigger->GetComponent<BoxCollider>()->isTrigger = true;
            // Spans z -1.1 to -0.1, so a ball of radius 0.5 at the origin already reaches 0.4 into
            // it.
            start = &Box(s, "Start", {0, 0, -0.6f});
        });
    }
};

TEST(SphereCastAll, ReportsEverySolidColliderOnTheWayNearestFirstWithTheCentresTravel) {
    SweepScene scene;
    // The direction has length 2, yet distances come out in world units. The distance is the
    // centre's travel: 2.5 - 0.5 = 2 to Near and 5.5 - 0.5 = 5 to Far, while the hit point lies on
    // the face itself.
    const std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 2}, 10.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Start", "Near", "Far"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);  // touching at the start
    EXPECT_NEAR(hits[1].distance, 2.0f, 0.02f);
    EXPECT_NEAR(hits[1].point.z, 2.5f, 0.02f);
    EXPECT_NEAR(hits[2].distance, 5.0f, 0.02f);

    // Off to the side by more than the radius, nothing but the one it starts in; a short cast stops short.
    EXPECT_EQ(Names(Physics::SphereCastAll({1.1f, 0, 1}, 0.5f, {0, 0, 1}, 10.0f)), std::vector<std::string>{});
    // From z 0.5 the ball is clear of Start and meets Near after 2.5 - 0.5 - 0.5 = 1.5, so 1.9
    // reaches it and 1.0 does not. Far would need 4.5.
    EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0.5f}, 0.5f, {0, 0, 1}, 1.9f)), std::vector<std::string>{"Near"});
    EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0.5f}, 0.5f, {0, 0, 1}, 1.0f)), std::vector<std::string>{});
}

TEST(SphereCastAll, SkipsLayersMaskedOutAndCollidersSwitchedOffAndRefusesBadInput) {
    SweepScene scene;
    scene.near->SetLayer(3);
    scene.start->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 10.0f, ~(1u << 3))),
              std::vector<std::string>{"Far"});
    // A zero radius, a zero direction and an endless length are refused with an empty result and a
    // log entry, hence the count of 3. Raycast does take kInfinity as a length.
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.0f, {0, 0, 1}, 10.0f).empty());
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 0}, 10.0f).empty());
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, kInfinity).empty());
    EXPECT_EQ(scene.sim.log().Count("Physics.SphereCastAll"), 3u);
}

TEST(OverlapSphere, FindsTheSolidCollidersItReachesIntoAndNotThoseItOnlyNears) {
    SweepScene scene;
    auto names = [](const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> out;
        for (const Ref<Collider>& c : found) out.push_back(c->gameObject().name());
        return out;
    };
    // The ball reaches z 2.6, past the face at 2.5; from 2.1 it ends at 2.4 and stays out.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 2.3f}, 0.3f)), std::vector<std::string>{"Near"});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 2.1f}, 0.3f)), std::vector<std::string>{});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4.5f}, 0.3f)), std::vector<std::string>{});  // the trigger
    // Spans z 1.8 to 4.2, so it holds Near whole and also dips into the trigger, which is still
    // left out.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.0f}, 1.2f)), std::vector<std::string>{"Near"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3.0f}, -1.0f).empty());
}

}  // namespace
