// Fingers on a touch screen: each is a pointer of its own, owned by the control it first touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerBlockers.h"
#include "support/Recorder.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace testing_support;
using namespace ui_testing;
using ::testing::ElementsAre;

namespace {

// A joystick on the left (centre (150, 150), full push 60 px), "Punch" and "Kick" on the right.
struct TouchScene {
    Simulation sim;
    Ref<Joystick> stick;
    Ref<Button> punch, kick;

    TouchScene() {
        LoadOneScene(sim, [&](Scene& s) {
            stick = &MakeUiObject(s, "Move_Turn_Joystick", {150, 150}, {200, 200}).AddComponent<Joystick>();
            stick->radius = 60;
            GameObject& dialogs = s.CreateObject("Fight");
            dialogs.AddComponent<Recorder>().SetEnabled(false);
            punch = &MakeUiObject(s, "Punch", {1100, 150}, {120, 120}).AddComponent<Button>();
            punch->target = &dialogs;
            punch->method = "Ping";
            kick = &MakeUiObject(s, "Kick", {1100, 400}, {120, 120}).AddComponent<Button>();
            GameObject& guard = s.CreateObject("Guard");
            guard.AddComponent<Recorder>().SetEnabled(false);
            kick->target = &guard;
            kick->method = "Ping";
        });
        Events().clear();
    }
};

TEST(MultiTouch, TheJoystickFollowsItsFingerWhileAnotherFingerPressesAndClicksAButton) {
    TouchScene scene;
    Simulation& sim = scene.sim;
    sim.FingerDown(7, {150, 150});
    sim.Step();
    sim.FingerMove(7, {150, 180});  // half way up
    sim.FingerDown(8, {1100, 150});
    sim.Step();
    EXPECT_TRUE(scene.stick->dragging());
    EXPECT_TRUE(scene.punch->pressed());
    EXPECT_FLOAT_EQ(scene.stick->axis().y, 0.5f);

    // The button's finger wanders and lifts on the button: a click; the stick keeps its own finger.
    sim.FingerMove(8, {1110, 160});
    sim.FingerMove(7, {210, 150});
    sim.Step();
    EXPECT_FLOAT_EQ(scene.stick->axis().x, 1.0f);
    EXPECT_FLOAT_EQ(scene.stick->axis().y, 0.0f);
    sim.FingerUp(8, {1110, 160});
    sim.Step();
    EXPECT_THAT(Events(), ElementsAre("Fight.Ping"));
    EXPECT_TRUE(scene.stick->dragging());

    // A third finger on the stick does not take it over; the stick ends with its own finger.
    sim.FingerDown(9, {100, 100});
    sim.Step();
    EXPECT_FLOAT_EQ(scene.stick->axis().x, 1.0f);
    sim.FingerUp(7, {210, 150});
    sim.Step();
    EXPECT_FALSE(scene.stick->dragging());
    EXPECT_EQ(scene.stick->axis(), glm::vec2(0.0f));
    sim.FingerUp(9, {100, 100});
    sim.Step();
}

// Each finger clicks only the button it pressed, on its own release, whatever the others do.
TEST(MultiTouch, EachFingerClicksOnlyTheButtonItPressed) {
    struct Case {
        const char* what;
        glm::vec2 punchLift, kickLift;  // where each finger lifts
        std::vector<std::string> clicks;
    } cases[] = {
        {"both lift on their own buttons", {1100, 150}, {1100, 400}, {"Fight.Ping", "Guard.Ping"}},
        {"the punch finger lifts on kick", {1100, 400}, {1100, 400}, {"Guard.Ping"}},
        {"both slide off", {600, 360}, {600, 360}, {}},
    };
    for (const Case& c : cases) {
        TouchScene scene;
        scene.sim.FingerDown(1, {1100, 150});
        scene.sim.FingerDown(2, {1100, 400});
        scene.sim.Step();
        EXPECT_TRUE(scene.punch->pressed() && scene.kick->pressed()) << c.what;
        scene.sim.FingerUp(1, c.punchLift);
        scene.sim.Step();
        scene.sim.FingerUp(2, c.kickLift);
        scene.sim.Step();
        EXPECT_EQ(Events(), c.clicks) << c.what;
        EXPECT_FALSE(scene.punch->pressed() || scene.kick->pressed()) << c.what;
    }
}

// The mouse stays one pointer beside the fingers: a finger on the stick, the mouse on a button.
TEST(MultiTouch, TheMouseIsOnePointerBesideTheFingers) {
    TouchScene scene;
    scene.sim.FingerDown(1, {150, 210});
    scene.sim.PointerDown({1100, 150});
    scene.sim.Step();
    scene.sim.PointerUp({1100, 150});
    scene.sim.Step();
    EXPECT_THAT(Events(), ElementsAre("Fight.Ping"));
    EXPECT_FLOAT_EQ(scene.stick->axis().y, 1.0f);
}

// A showing dialog (a pointer blocker) swallows every finger and ends the stick's drag.
TEST(MultiTouch, ABlockerSwallowsEveryFingerAndEndsTheDrag) {
    TouchScene scene;
    scene.sim.FingerDown(1, {150, 210});
    scene.sim.Step();
    ASSERT_TRUE(scene.stick->dragging());
    int owner = 0;
    PointerBlockers::Add(&owner);
    scene.sim.FingerDown(2, {1100, 150});
    scene.sim.Step();
    scene.sim.FingerUp(2, {1100, 150});
    scene.sim.Step();
    EXPECT_FALSE(scene.stick->dragging());
    EXPECT_TRUE(Events().empty());
    for (const Pointer& p : Input::pointers()) EXPECT_TRUE(!p.active() || p.consumed);
    PointerBlockers::Remove(&owner);
}

TEST(InputFingers, SlotsFollowTheirFingersAndAnEleventhIsIgnored) {
    InputState input;
    for (int f = 0; f < 11; ++f) input.QueueFinger(100 + f, FingerPhase::Down, {float(f), 0});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 10);
    EXPECT_FALSE(input.pointers()[0].active()) << "the mouse's slot stays the mouse's";
    EXPECT_TRUE(input.pointers()[3].down && input.pointers()[3].touch);

    // Moves of the eleventh, never seated, are nothing; a lifted finger's slot is free a frame later.
    input.QueueFinger(110, FingerPhase::Move, {5, 5});
    input.QueueFinger(102, FingerPhase::Up, {2, 9});
    input.BeginFrame();
    EXPECT_TRUE(input.pointers()[3].up);
    EXPECT_EQ(input.pointers()[3].position, glm::vec2(2, 9));
    input.QueueFinger(200, FingerPhase::Down, {50, 50});
    input.BeginFrame();
    EXPECT_TRUE(input.pointers()[3].down);
    EXPECT_EQ(input.pointers()[3].position, glm::vec2(50, 50));

    // A tap within one frame reads as down and up; a drag of many moves fills no queue.
    for (int i = 0; i < 1000; ++i) input.QueueFinger(200, FingerPhase::Move, {float(i), 1});
    input.QueueFinger(300, FingerPhase::Down, {7, 7});
    input.QueueFinger(300, FingerPhase::Up, {7, 7});
    input.BeginFrame();
    EXPECT_EQ(input.pointers()[3].position, glm::vec2(999, 1));
    bool tapped = false;
    for (const Pointer& p : input.pointers()) tapped = tapped || (p.down && p.up && !p.held && p.position == glm::vec2(7, 7));
    EXPECT_FALSE(tapped) << "every slot was taken";

    // Letting go of everything (the app sent away) lifts every finger and the mouse.
    input.QueuePointerButton(0, true);
    input.BeginFrame();
    input.QueueReleaseAll();
    input.BeginFrame();
    EXPECT_TRUE(input.buttonUp(0));
    EXPECT_EQ(input.touchCount(), 10);
    for (const Pointer& p : input.pointers()) EXPECT_FALSE(p.held);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    input.QueueFinger(300, FingerPhase::Down, {7, 7});
    input.QueueFinger(300, FingerPhase::Up, {7, 7});
    input.BeginFrame();
    EXPECT_TRUE(input.pointers()[1].down && input.pointers()[1].up && !input.pointers()[1].held);
}

}  // namespace
