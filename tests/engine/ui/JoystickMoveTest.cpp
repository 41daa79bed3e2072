/*
 * Drives a character controller through an on-screen joystick with simulated pointer presses and
 * checks where the hero ends up. WalkScene builds the floor, hero and stick. Each test then
 * presses the stick, steps the simulation 60 frames to the second and reads the hero's transform.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiFixture.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using namespace ui_testing;

namespace {

// A hero with a character controller standing on a floor, and the stick that drives it.
struct WalkScene {
    // Declared first, so it is built before the refs below and destroyed after them.
    Simulation sim;
    Ref<Joystick> stick;
    Ref<GameObject> hero;
    WalkScene() {
        LoadOneScene(sim, [&](Scene& s) {
            GameObject& floor = s.CreateObject("Floor");
            // Half the box's height of 1 below zero, so the floor's top lies at y = 0.
            floor.transform().SetPosition({0, -0.5f, 0});
            floor.AddComponent<BoxCollider>().size = {100, 1, 100};
            hero = &s.CreateObject("Hero");
            hero->transform().SetPosition({0, 1.05f, 0});
            CharacterController& cc = hero->AddComponent<CharacterController>();
            stick = &MakeUiObject(s, "Move_Turn_Joystick", {150, 150}, {200, 200}).AddComponent<Joystick>();
            stick->radius = 60;
            stick->moveSpeed = 4;
            stick->turnSpeed = 90;
            stick->controller = &cc;
        });
    }
};

TEST(JoystickMoves, AHalfPushForwardWalksTheControllerAtHalfSpeedOnlyWhileTimeRuns) {
    WalkScene scene;
    // 30 pixels above the centre over a radius of 60 gives 0.5, and 0.5 * moveSpeed 4 gives 2
    // units per second.
    scene.sim.PointerDown({150, 180});  // vertical axis 0.5
    scene.sim.Step(60);                 // 1 s at 2 units per second
    glm::vec3 at = scene.hero->transform().position();
    EXPECT_NEAR(at.z, 2.0f, 0.1f);
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 1.05f, 0.1f);  // standing on the floor
    // The finger stays down, so only the stopped clock can hold the hero still. The scale is set
    // through a static call and must go back to 1 afterwards.
    Time::SetTimeScale(0);
    scene.sim.Step(30);
    Time::SetTimeScale(1);
    EXPECT_NEAR(scene.hero->transform().position().z, at.z, 1e-4f);
    scene.sim.PointerUp({150, 180});
    scene.sim.Step(30);
    // Half a second at the old speed would have added a whole unit, far beyond this tolerance.
    EXPECT_NEAR(scene.hero->transform().position().z, at.z, 0.05f);
}

TEST(JoystickMoves, ASidewaysPushTurnsTheControllerInPlace) {
    WalkScene scene;
    scene.sim.PointerDown({150 + 60, 150});  // full right
    scene.sim.Step(60);                      // 1 s at 90 degrees per second
    glm::vec3 forward = scene.hero->transform().forward();
    // A quarter turn takes the forward vector from +z to +x.
    EXPECT_NEAR(forward.x, 1.0f, 0.03f);
    EXPECT_NEAR(forward.z, 0.0f, 0.05f);
    EXPECT_NEAR(scene.hero->transform().position().z, 0.0f, 0.01f);
}

}  // namespace
