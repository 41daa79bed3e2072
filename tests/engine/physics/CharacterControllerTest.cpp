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
    glm::vec3 motion{0.0f};
    std::vector<std::vector<std::string>> hitsPerMove;
    std::uint32_t lastFlags = 0;
    void Update() override {
        hitsPerMove.emplace_back();
        lastFlags = GetComponent<CharacterController>()->Move(motion);
    }
    void OnControllerColliderHit(const ControllerColliderHit& h) override {
        if (!hitsPerMove.empty()) hitsPerMove.back().push_back(h.gameObject().name());
    }
};

struct World {
    Simulation sim;
    Ref<CharacterController> cc;
    Ref<Walker> walker;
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
    w.sim.Step(90);
    EXPECT_NEAR(w.position().y, 1.0f, 0.03f);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_TRUE(w.walker->lastFlags & CollidedBelow);
    w.walker->hitsPerMove.clear();
    w.sim.Step(5);
    EXPECT_NEAR(w.position().y, 1.0f, 0.03f);
    for (auto& hits : w.walker->hitsPerMove) EXPECT_THAT(hits, ::testing::ElementsAre("Floor"));
}
