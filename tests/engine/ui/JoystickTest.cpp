/*
 * Checks the events a joystick raises for pointer drags, keys and an outside stick source, and how
 * moves end. StickScene pairs one stick with a Listener that records event names and axes in
 * order. The tests compare those lists with the input given frame by frame, so the number of steps
 * between inputs decides how many move events are expected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/ui/Joystick.h"
#include "support/Recorder.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace testing_support;
using namespace ui_testing;
using ::testing::ElementsAre;

namespace {

// Listens to every joystick while it is on, as the hero's joystick listener does.
struct Listener : Behaviour {
    std::vector<std::string> seen;
    std::vector<glm::vec2> axes;
    // Handles from subscribing, kept so that OnDisable can give back exactly these two.
    JoystickSubscription move = 0, end = 0;
    void OnEnable() override {
        // The callbacks capture this, so they must be unsubscribed before the listener goes away.
        move = Joystick::SubscribeMove([this](const MovingJoystick& j) {
            seen.push_back(j.joystickName + " move");
            axes.push_back(j.joystickAxis);
        });
        end = Joystick::SubscribeMoveEnd([this](const MovingJoystick& j) { seen.push_back(j.joystickName + " end"); });
    }
    void OnDisable() override {
        Joystick::Unsubscribe(move);
        Joystick::Unsubscribe(end);
    }
};

struct StickScene {
    Simulation sim;
    Ref<Joystick> stick;
    Ref<Listener> listener;
    // The stick's area: centre (150, 150), full push 60 reference pixels away.
    StickScene() {
        LoadOneScene(sim, [&](Scene& s) {
            stick = &MakeUiObject(s, "Move_Turn_Joystick", {150, 150}, {200, 200}).AddComponent<Joystick>();
            stick->radius = 60;
            listener = &s.CreateObject("Hero").AddComponent<Listener>();
        });
    }
};

TEST(Joystick, ADragRaisesMoveEventsWithItsNameAndAxesAndTheReleaseAMoveEnd) {
    StickScene scene;
    Time::SetTimeScale(0);  // the stick answers while time stands
    // A press on the exact centre already counts as a move, with axes (0, 0).
    scene.sim.PointerDown({150, 150});
    scene.sim.Step();
    scene.sim.MovePointer({150, 180});  // half way up
    // Two frames with the stick held still give two equal moves of 30 / 60 = 0.5.
    scene.sim.Step(2);
    // 600 / 60 would be 10, but the axis stops at 1.
    scene.sim.MovePointer({150 + 600, 150});  // far to the right: full push, no further
    scene.sim.Step();
    scene.sim.PointerUp({750, 150});
    // The second frame shows that the end is raised once and not repeated.
    scene.sim.Step(2);
    Time::SetTimeScale(1);
    EXPECT_THAT(scene.listener->seen, ElementsAre("Move_Turn_Joystick move", "Move_Turn_Joystick move", "Move_Turn_Joystick move",
                                                  "Move_Turn_Joystick move", "Move_Turn_Joystick end"));
    EXPECT_THAT(scene.listener->axes, ElementsAre(glm::vec2(0, 0), glm::vec2(0, 0.5f), glm::vec2(0, 0.5f), glm::vec2(1, 0)));
    EXPECT_FALSE(scene.stick->moving());
}

TEST(Joystick, KeysDriveItThroughTheSamePathAndAStickSourceAddsIn) {
    StickScene scene;
    scene.sim.KeyDown(KeyCode::W);
    scene.sim.Step();
    scene.sim.KeyDown(KeyCode::Right);
    scene.sim.Step();
    // Both keys lift before the next step, so the stick goes straight from the diagonal to a
    // single end.
    scene.sim.KeyUp(KeyCode::W);
    scene.sim.KeyUp(KeyCode::Right);
    scene.sim.Step();
    // With no key held, the source alone starts a new move, and its small value is passed on
    // unscaled.
    Joystick::SetStickSource([] { return glm::vec2(0, -0.25f); });
    scene.sim.Step();
    // The source is static and would outlive this scene, so it is cleared here, which also ends
    // the move.
    Joystick::SetStickSource({});
    scene.sim.Step();
    EXPECT_THAT(scene.listener->seen, ElementsAre("Move_Turn_Joystick move", "Move_Turn_Joystick move", "Move_Turn_Joystick end",
                                                  "Move_Turn_Joystick move", "Move_Turn_Joystick end"));
    // W and Right together give (1, 1), shortened to length 1.
    const float diagonal = std::sqrt(0.5f);
    EXPECT_THAT(scene.listener->axes, ElementsAre(glm::vec2(0, 1), glm::vec2(diagonal, diagonal), glm::vec2(0, -0.25f)));
}

TEST(Joystick, HidingTheStickMidDragEndsTheMoveAndAnUnsubscribedListenerHearsNothing) {
    StickScene scene;
    scene.sim.PointerDown({150, 180});
    scene.sim.Step();
    // The end is expected at once, with no step in between.
    scene.stick->gameObject().SetActive(false);
    EXPECT_THAT(scene.listener->seen, ElementsAre("Move_Turn_Joystick move", "Move_Turn_Joystick end"));
    scene.sim.PointerUp({150, 180});
    scene.sim.Step();
    scene.stick->gameObject().SetActive(true);
    // Disabling runs OnDisable, so the count stays at 2 while the stick itself still moves.
    scene.listener->SetEnabled(false);
    scene.sim.PointerDown({150, 180});
    scene.sim.Step(3);
    EXPECT_EQ(scene.listener->seen.size(), 2u);
    EXPECT_TRUE(scene.stick->moving());
}

}  // namespace
