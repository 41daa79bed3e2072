#pragma once
// The climbing finale: a short ray ahead of the hero; when it meets the climbing point "DP" after
// exactly three roster kills, the hero is swapped for doubles that climb, jump, dance and win.
#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace game {

class WallRay : public engine::Behaviour {
public:
    glm::vec3 FrontOffSets{0.0f};  // world axes
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> vornel;        // the hero figure
    engine::Ref<engine::GameObject> vorneldummy1;  // the climbing double
    engine::Ref<engine::GameObject> vorneldummy2;  // the jumping double
    engine::Ref<engine::GameObject> btns;          // the fight-button panel
    engine::RaycastHit hit;

    static constexpr float kReach = 1.0f;
    static constexpr int kKillsToClimb = 3;

    void Start() override;
    void Update() override;
    engine::Sequence Jumping();
    static void reflect(engine::Reflection<WallRay>& r);

private:
    void BeginFinale(engine::GameObject& point);
};

}  // namespace game
