/*
 * Checks that a transform's world pose follows from its local pose and its parents, with angles in
 * degrees. The fixture loads a scene holding A and its child B, and the tests move, turn, scale
 * and reparent them, then compare world and local values within 1e-4. The last test covers the
 * hierarchy itself: activity inherited from a parent, and a refused cycle.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"

using namespace engine;

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformFixture : ::testing::Test {
    Simulation sim;
    Transform* a = nullptr;
    Transform* b = nullptr;
    void SetUp() override {
        sim.AddScene(0, "T", [this](Scene& s) {
            a = &s.CreateObject("A").transform();
            b = &s.CreateObject("B", a).transform();
        });
        sim.LoadScene(0);
    }
};

TEST_F(TransformFixture, AxesFollowYawThenPitchAndEulerAnglesRoundTrip) {
    a->SetEulerAngles({0, 90, 0});
    ExpectNear(a->forward(), {1, 0, 0});  // turning right about +y
    ExpectNear(a->right(), {0, 0, -1});
    a->SetEulerAngles({30, 45, 10});
    ExpectNear(a->eulerAngles(), {30, 45, 10});
    // Angles read back in the range from 0 up to 360, so a pitch of -20 returns as 340.
    a->SetEulerAngles({-20, 300, 0});
    ExpectNear(a->eulerAngles(), {340, 300, 0});
}

TEST_F(TransformFixture, ChildrenFollowTheirParentAndKeepTheirWorldPoseWhenReparented) {
    a->SetPosition({1, 0, 0});
    a->SetEulerAngles({0, 90, 0});
    b->SetLocalPosition({0, 0, 2});
    ExpectNear(b->position(), {3, 0, 0});
    b->SetParent(nullptr);
    ExpectNear(b->position(), {3, 0, 0});
    ExpectNear(b->forward(), {1, 0, 0});
    // With false the local values are kept and the world pose changes, unlike the detaching above,
    // which kept the world pose.
    b->SetParent(a, false);
    ExpectNear(b->localPosition(), {3, 0, 0});
    a->SetLocalScale({2, 2, 2});
    // The local (3, 0, 0) is doubled to 6, turned by the 90 degree yaw onto -z, then offset by the
    // parent's x of 1.
    ExpectNear(b->position(), {1, 0, -6});
}

TEST_F(TransformFixture, LookAtRotateAndTranslate) {
    a->SetPosition({0, 0, 0});
    a->LookAt(glm::vec3(0, 0, -5));
    ExpectNear(a->forward(), {0, 0, -1});
    a->LookAt(glm::vec3(3, 0, 0));
    ExpectNear(a->forward(), {1, 0, 0});
    a->Translate({0, 0, 2});  // along its own forward
    ExpectNear(a->position(), {2, 0, 0});
    a->Translate({0, 0, 2}, Space::World);
    ExpectNear(a->position(), {2, 0, 2});
    a->Rotate({0, -90, 0});
    ExpectNear(a->forward(), {0, 0, 1});
    a->Rotate({0, 1, 0}, 180, Space::World);
    ExpectNear(a->forward(), {0, 0, -1});
}

TEST_F(TransformFixture, ReparentingUnderAnInactiveParentDeactivatesAndCyclesAreRefused) {
    GameObject& off = sim.scene().CreateObject("Off");
    off.SetActive(false);
    b->SetParent(&off.transform());
    EXPECT_FALSE(b->gameObject().activeInHierarchy());
    off.transform().SetParent(b);  // would make a cycle
    EXPECT_EQ(off.transform().parent(), nullptr);
}

}  // namespace
