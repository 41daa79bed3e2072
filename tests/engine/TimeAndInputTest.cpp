#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/Simulation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(Time, FixedFramesKeepSceneTimeExactAndFixedStepsFollowScaledTime) {
    Simulation sim;
    LoadOneScene(sim, [](Scene& s) { s.CreateObject("R").AddComponent<Recorder>(); });
    sim.Step(600);
    EXPECT_EQ(Time::time(), 10.0);  // 600 frames of 1/60 s, exactly
    EXPECT_EQ(Time::frameCount(), 601u);
    // 10 s of scaled time hold 500 fixed steps of 0.02 s.
    EXPECT_EQ(EventsEnding("FixedUpdate").size(), 500u);
    Events().clear();
    Time::SetTimeScale(0);
    sim.Step(60);
    EXPECT_TRUE(EventsEnding("FixedUpdate").empty());
    EXPECT_EQ(Time::time(), 10.0);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 11.0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::SetTimeScale(1);
}

TEST(Random, WholeNumbersExcludeTheUpperBoundAndASeedRepeats) {
    Simulation sim;
    std::set<int> seen;
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        int n = Random::Range(0, 4);
        seen.insert(n);
        first.push_back(n);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    Random::InitState(7);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::Range(0, 4), first[i]);
    EXPECT_EQ(Random::Range(5, 5), 5);
    glm::quat q = Random::rotation();
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
}

TEST(Input, DownAndUpHoldForTheFrameTheyHappenedIn) {
    struct Watcher : Behaviour {
        std::vector<std::string> seen;
        void Update() override {
            if (Input::GetMouseButtonDown(0)) seen.push_back("down");
            if (Input::GetMouseButton(0)) seen.push_back("held");
            if (Input::GetMouseButtonUp(0)) seen.push_back("up");
            if (Input::GetKeyUp(KeyCode::Escape)) seen.push_back("back");
        }
    };
    Simulation sim;
    Ref<Watcher> w;
    LoadOneScene(sim, [&](Scene& s) { w = &s.CreateObject("W").AddComponent<Watcher>(); });
    sim.PointerDown({10, 20});
    sim.Step(2);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
    sim.PointerUp({10, 20});
    sim.KeyDown(KeyCode::Escape);
    sim.Step();
    sim.KeyUp(KeyCode::Escape);
    sim.Step(2);
    EXPECT_THAT(w->seen, ::testing::ElementsAre("down", "held", "held", "up", "back"));
}

// Two presses of a key that come before one frame (a quick double press, a burst of key events)
// are two presses, a frame apart; what came after the second waits with it, in order.
TEST(Input, ASecondPressOfAKeyInOneFrameIsThePressOfTheNextFrame) {
    InputState input;
    for (const KeyCode k : {KeyCode::Right, KeyCode::Right, KeyCode::Return})
        for (const bool down : {true, false}) input.QueueKey(k, down);
    struct Frame {
        bool right, returned;
    } frames[] = {{true, false}, {true, true}, {false, false}};
    for (const Frame& f : frames) {
        input.BeginFrame();
        EXPECT_EQ(input.keyDown(KeyCode::Right), f.right);
        EXPECT_EQ(input.keyUp(KeyCode::Right), f.right);
        EXPECT_EQ(input.keyDown(KeyCode::Return), f.returned);
        EXPECT_FALSE(input.keyHeld(KeyCode::Right));
    }
    // A key held from before and pressed again in one frame: its release now, the new press next.
    input.QueueKey(KeyCode::J, true);
    input.BeginFrame();
    input.QueueKey(KeyCode::J, false);
    input.QueueKey(KeyCode::J, true);
    input.BeginFrame();
    EXPECT_TRUE(input.keyUp(KeyCode::J));
    EXPECT_FALSE(input.keyHeld(KeyCode::J));
    input.BeginFrame();
    EXPECT_TRUE(input.keyDown(KeyCode::J));
    EXPECT_TRUE(input.keyHeld(KeyCode::J));
}

TEST(Input, AConsumedKeyReadsAsNeitherDownNorUpForTheRestOfItsFrame) {
    struct Case {
        const char* what;
        bool press;  // the frame's event: a press, else a release of a held key
        bool consume;
        bool down, up, held;
    } cases[] = {
        {"press", true, false, true, false, true},
        {"consumed press", true, true, false, false, true},
        {"release", false, false, false, true, false},
        {"consumed release", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        InputState input;
        if (!c.press) {
            input.QueueKey(KeyCode::Escape, true);
            input.BeginFrame();
        }
        input.QueueKey(KeyCode::Escape, c.press);
        input.BeginFrame();
        if (c.consume) input.ConsumeKey(KeyCode::Escape);
        EXPECT_EQ(input.keyDown(KeyCode::Escape), c.down) << c.what;
        EXPECT_EQ(input.keyUp(KeyCode::Escape), c.up) << c.what;
        EXPECT_EQ(input.keyHeld(KeyCode::Escape), c.held) << c.what;
        EXPECT_FALSE(input.keyUp(KeyCode::Return)) << c.what << ": other keys are untouched";
        // The next frame starts unconsumed, except that a consumed press hides its release too.
        input.QueueKey(KeyCode::Escape, !c.press);
        input.BeginFrame();
        EXPECT_EQ(input.keyUp(KeyCode::Escape), c.press && !c.consume) << c.what;
        EXPECT_EQ(input.keyDown(KeyCode::Escape), !c.press) << c.what;
    }
    // A key code out of range is ignored everywhere.
    InputState input;
    input.QueueKey(KeyCode::Count, true);
    input.BeginFrame();
    input.ConsumeKey(KeyCode::Count);
    EXPECT_FALSE(input.keyDown(KeyCode::Count));
    EXPECT_FALSE(input.keyHeld(KeyCode::Count));
}

}  // namespace
