/*
 * Runs coroutine sequences and delayed calls on two components and steps the simulation to see
 * when each one resumes. A sequence runs inside StartSequence up to its first co_await, and later
 * parts run during Step, each adding a line to the component's steps. Waits are measured in scaled
 * scene time at 60 frames per second, while NextFrame counts frames alone. Stopping a sequence or
 * losing its object takes effect at a co_await, never in the middle of running code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

namespace {

class Timeline : public Behaviour {
public:
    std::vector<std::string> steps;
    Ref<GameObject> target;

    Sequence Two() {
        steps.push_back("begin");
        co_await Wait(2);
        steps.push_back("after 2 s at " + std::to_string(Time::frameCount()));
    }
    Sequence Zero() {
        co_await Wait(0);
        steps.push_back("zero at " + std::to_string(Time::frameCount()));
    }
    Sequence Named(int n) {
        // Has no end of its own, so it runs until it is stopped or its object is destroyed.
        for (;;) {
            steps.push_back("tick " + std::to_string(n));
            co_await NextFrame();
        }
    }
    Sequence StopsItself() {
        steps.push_back("a");
        // The coroutine is running at this moment and can be left only where it suspends, so the
        // next line still executes.
        StopAllSequences();
        steps.push_back("b: runs on to the next wait");
        co_await Wait(0.1);
        steps.push_back("never");
    }
    Sequence HidesItself() {
        steps.push_back("a");
        gameObject().SetActive(false);
        steps.push_back("b");
        co_await NextFrame();
        steps.push_back("never");
    }
    Sequence UsesTarget() {
        steps.push_back("before");
        co_await NextFrame();
        target->SetName("x");  // the target is gone by now
        steps.push_back("never");
    }
    void Mark() { steps.push_back("marked at " + std::to_string(Time::frameCount())); }

    // StartSequence, StopSequence and Invoke look members up by these strings, so a member that is
    // not registered here cannot be reached by name.
    static void reflect(Reflection<Timeline>& r) {
        r.field("target", &Timeline::target);
        r.sequence("Two", &Timeline::Two);
        r.sequence("Zero", &Timeline::Zero);
        r.sequence("Named", &Timeline::Named);
        r.sequence("StopsItself", &Timeline::StopsItself);
        r.sequence("HidesItself", &Timeline::HidesItself);
        r.sequence("UsesTarget", &Timeline::UsesTarget);
        r.method("Mark", &Timeline::Mark);
    }
};

struct SequenceFixture : ::testing::Test {
    Simulation sim;
    // Set by the scene builder below. A Ref turns false once its object is destroyed, which the
    // tests rely on.
    Ref<Timeline> a, b;
    void SetUp() override {
        LoadOneScene(sim, [this](Scene& s) {
            a = &s.CreateObject("A").AddComponent<Timeline>();
            b = &s.CreateObject("B").AddComponent<Timeline>();
        });
    }
    std::uint64_t frame() { return Time::frameCount(); }
};

TEST_F(SequenceFixture, StartRunsAtOnceUpToTheFirstWaitAndResumesInTheFirstFrameAtOrPastTheTime) {
    sim.Step(10);  // started at a scene time of 10/60 s
    const std::uint64_t startFrame = frame();
    a->StartSequence("Two");
    EXPECT_THAT(a->steps, ElementsAre("begin"));
    sim.Step(119);
    EXPECT_EQ(a->steps.size(), 1u);  // 119 frames is just under 2 s
    sim.Step();
    EXPECT_THAT(a->steps, ElementsAre("begin", "after 2 s at " + std::to_string(startFrame + 120)));
}

TEST_F(SequenceFixture, WaitZeroWaitsOneFrame) {
    const std::uint64_t startFrame = frame();
    a->StartSequence("Zero");
    // Even a wait of no length suspends, so nothing has been recorded yet.
    EXPECT_TRUE(a->steps.empty());
    sim.Step();
    EXPECT_THAT(a->steps, ElementsAre("zero at " + std::to_string(startFrame + 1)));
}

TEST_F(SequenceFixture, NoWaitRunsOutUnderTimeScaleZeroButNextFrameDoes) {
    a->StartSequence("Two");
    a->StartSequence("Zero");
    b->StartSequence("Named", 7);
    Time::SetTimeScale(0);
    // Scene time stands still for these 600 frames, so both waits on a stay pending. Named ticks
    // once at its start and once per frame, 601 times in all.
    sim.Step(600);
    EXPECT_THAT(a->steps, ElementsAre("begin"));
    EXPECT_EQ(b->steps.size(), 601u);
    Time::SetTimeScale(1);
    // Two needs 120 frames for its 2 s, so 121 let both waits finish: "begin", the zero line and
    // the line after 2 s.
    sim.Step(121);
    EXPECT_EQ(a->steps.size(), 3u);
}

TEST_F(SequenceFixture, StoppingByNameStopsOnlyThatComponentsSequencesOfThatName) {
    a->StartSequence("Named", 1);
    a->StartSequence("Two");
    b->StartSequence("Named", 2);
    a->StopSequence("Named");
    EXPECT_FALSE(a->IsSequenceRunning("Named"));
    EXPECT_TRUE(a->IsSequenceRunning("Two"));
    EXPECT_TRUE(b->IsSequenceRunning("Named"));
    sim.Step(2);
    // "tick 1" was recorded by StartSequence, before the stop. The other component has one tick
    // from its start and two from the steps.
    EXPECT_THAT(a->steps, ElementsAre("tick 1", "begin"));
    EXPECT_THAT(b->steps, ElementsAre("tick 2", "tick 2", "tick 2"));
}

TEST_F(SequenceFixture, ASequenceThatStopsAllOrHidesItsObjectRunsOnToItsNextWaitOnly) {
    a->StartSequence("StopsItself");
    b->StartSequence("HidesItself");
    // 30 frames are 0.5 s, well past the 0.1 s wait in StopsItself, so its last line would have
    // run if the sequence were still alive.
    sim.Step(30);
    EXPECT_THAT(a->steps, ElementsAre("a", "b: runs on to the next wait"));
    EXPECT_THAT(b->steps, ElementsAre("a", "b"));
    EXPECT_FALSE(a->IsSequenceRunning("StopsItself"));
}

TEST_F(SequenceFixture, AMissingReferenceEndsTheSequenceWithOneLogLine) {
    GameObject& doomed = sim.scene().CreateObject("Doomed");
    a->target = &doomed;
    Destroy(doomed);
    // Lets the destruction complete before the sequence starts.
    sim.Step();
    a->StartSequence("UsesTarget");
    // The sequence fails when it resumes in the first frame. The other two show that it is not
    // resumed again and logs nothing more.
    sim.Step(3);
    EXPECT_THAT(a->steps, ElementsAre("before"));
    EXPECT_EQ(sim.log().Count("MissingReference in Timeline.UsesTarget on \"A\""), 1u);
}

TEST_F(SequenceFixture, DelayedCallsRunByNameInScaledTimeAndDieWithTheirObject) {
    const std::uint64_t startFrame = frame();
    a->Invoke("Mark", 0.5);
    b->Invoke("Mark", 0.5);
    EXPECT_TRUE(a->IsInvoking("Mark"));
    Destroy(b->gameObject());
    // 29 frames are about 0.483 s, just short of the delay. The 30th reaches 0.5 s.
    sim.Step(29);
    EXPECT_TRUE(a->steps.empty());
    sim.Step();
    EXPECT_THAT(a->steps, ElementsAre("marked at " + std::to_string(startFrame + 30)));
    EXPECT_FALSE(a->IsInvoking("Mark"));
}

TEST_F(SequenceFixture, DestroyingTheOwnerStopsItsSequences) {
    b->StartSequence("Named", 3);
    Destroy(b->gameObject());
    sim.Step(5);
    EXPECT_FALSE(b);
    // A sequence that outlived its object could fail on resuming and leave such a line.
    EXPECT_EQ(sim.log().Count("MissingReference"), 0u);
}

// An unknown name costs a log line and nothing else, so the calls return normally.
TEST_F(SequenceFixture, UnknownNamesAreLoggedAndIgnored) {
    a->StartSequence("Nope");
    a->Invoke("Nope", 1);
    EXPECT_TRUE(sim.log().Contains("Timeline has no sequence \"Nope\""));
    EXPECT_TRUE(sim.log().Contains("Timeline has no method \"Nope\""));
}

}  // namespace
