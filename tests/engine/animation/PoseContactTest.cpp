/*
 * Checks that animation poses carry colliders along with them, so that a punch really touches what
 * it reaches. An Animator moves the figure's right arm, which has a capsule of its own, towards a
 * box whose Struck component records the names of what enters it. The test steps through two
 * punches and compares the arm's position, its collider's bounds and the recorded hits.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Figure.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "support/Recorder.h"

using namespace engine;
using namespace animation_test;
using testing_support::LoadOneScene;

namespace {

class Struck : public Behaviour {
public:
    // One list serves the whole class, so a test must clear it before counting.
    inline static std::vector<std::string> hits;
    void OnCollisionEnter(const Collision& c) override { hits.push_back(c.collider->gameObject().name()); }
    void OnTriggerEnter(Collider& c) override { hits.push_back(c.gameObject().name()); }
};

const AnimationController& MakeFighter() {
    AnimationController c;
    c.name = "test-fighter";
    c.states = {State("Idle", 2.0f, true), State("Punch 1", 0.5f, false, "Action")};
    c.transitions = {Transition("Punch 1", "Idle", {}, true)};
    return AssetLibrary::Get().Add(std::move(c));
}
const AnimationController& Fighter() {
    static const AnimationController& c = MakeFighter();
    return c;
}

// The hero stands with its feet on y = 0; the box hangs in front of its right shoulder, out of
// reach of the arm at rest and of the hero's own capsule.
TEST(PoseContact, EachPunchMovesTheArmAndItsColliderOutAndBackSoTwoPunchesStrikeTwice) {
    Simulation sim;
    Ref<Animator> animator;
    Ref<GameObject> hero;
    LoadOneScene(sim, [&](Scene& s) {
        hero = &MakeFigure(s, "Hero", {0, 1, 0});
        auto& body = hero->AddComponent<CharacterController>();
        body.radius = 0.3f;
        body.height = 2.0f;
        auto& arm = Part(*hero, "RightArm").gameObject().AddComponent<CapsuleCollider>();
        arm.radius = 0.1f;
        arm.height = 0.6f;
        animator = &hero->AddComponent<Animator>();
        animator->controller = &Fighter();

        GameObject& box = s.CreateObject("Box");
        // The box spans z from 0.7 to 1.0. At rest the arm's capsule reaches z = 0.1 and the
        // body's capsule reaches 0.3, so both stay clear of it.
        box.transform().SetPosition({0.4f, 1.5f, 0.85f});
        box.AddComponent<BoxCollider>().size = {0.4f, 0.4f, 0.3f};
        box.AddComponent<Struck>();
    });
    Struck::hits.clear();
    Transform& arm = Part(*hero, "RightArm");
    const glm::vec3 rest = arm.position();

    sim.Step(10);
    EXPECT_TRUE(Struck::hits.empty()) << "out of reach at rest";
    for (int punch = 1; punch <= 2; ++punch) {
        SCOPED_TRACE(punch);
        animator->Play("Punch 1");
        sim.Step(15);  // half-way: the arm is out
        EXPECT_GT(arm.position().z, rest.z + 0.5f);
        // Looks at the collider as well as the transform: its bounds must pass the box's near face
        // at z = 0.7.
        EXPECT_GT(Part(*hero, "RightArm").gameObject().GetComponent<CapsuleCollider>()->boundsMax().z, 0.7f);
        sim.Step(15);  // the end: back at rest, out of the box again
        EXPECT_NEAR(glm::distance(arm.position(), rest), 0.0f, 1e-3f);
        EXPECT_EQ(animator->currentStateName(), "Idle");
        // Hits accumulate over both rounds. The second punch adds one because the arm left the box
        // in between, so it enters anew.
        EXPECT_EQ(std::count(Struck::hits.begin(), Struck::hits.end(), "RightArm"), punch);
    }
}

}  // namespace

REGISTER_COMPONENT(Struck)
