/*
 * Pins down the order and timing of component callbacks: waking, enabling, starting, per-frame
 * updates, disabling and destruction. Recorder components write "Object.Callback" lines to a
 * shared event list, which the tests compare with the expected order. LoadOneScene has already run
 * the first frame when it returns, so its events are in the list; tests that look only at later
 * behaviour clear the list first.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/Simulation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

// B is awake but disabled, so it gets no OnEnable, Start or Update. C is inactive and also has no
// recorder, so it adds no lines.
TEST(Lifecycle, SceneLoadAwakesEveryComponentBeforeEnablingAnyThenStartsBeforeTheFirstUpdate) {
    Simulation sim;
    LoadOneScene(sim, [](Scene& s) {
        s.CreateObject("A").AddComponent<Recorder>();
        auto& off = s.CreateObject("B").AddComponent<Recorder>();
        off.SetEnabled(false);  // a disabled component of an active object is still awake
        s.CreateObject("C").SetActive(false);  // an inactive object gets nothing
    });
    EXPECT_THAT(Events(), ElementsAre("A.Awake", "B.Awake", "A.OnEnable", "A.Start", "A.Update",
                                      "A.LateUpdate"));
}

TEST(Lifecycle, EnablingDuringAFrameStartsInTheNextFrame) {
    Simulation sim;
    Ref<Recorder> late;
    LoadOneScene(sim, [&](Scene& s) {
        auto& trigger = s.CreateObject("Trigger").AddComponent<Recorder>();
        late = &s.CreateObject("Late").AddComponent<Recorder>();
        late->SetEnabled(false);
        // The hook clears itself after its first run, so the switch happens in one frame only.
        trigger.onUpdate = [&](Recorder& self) {
            if (!late->enabled()) late->SetEnabled(true);
            self.onUpdate = nullptr;
        };
    });
    // Frame 1: Late is enabled inside Trigger's Update: OnEnable at once, no Update yet.
    EXPECT_THAT(EventsEnding("Late.OnEnable"), ElementsAre("Late.OnEnable"));
    EXPECT_TRUE(EventsEnding("Late.Update").empty());
    Events().clear();
    sim.Step();
    // Trigger's own callbacks land in the same list, so only the presence of Late's events is
    // checked here and their order separately below.
    EXPECT_THAT(Events(), ::testing::IsSupersetOf({"Late.Start", "Late.Update"}));
    auto start = std::find(Events().begin(), Events().end(), "Late.Start");
    auto update = std::find(Events().begin(), Events().end(), "Late.Update");
    EXPECT_LT(start, update);
}

TEST(Lifecycle, DisablingStopsPerFrameCallbacksButNotItsSequences) {
    struct Ticker : Recorder {
        int ticks = 0;
        Sequence Tick() {
            for (;;) {
                ++ticks;
                co_await NextFrame();
            }
        }
        // StartSequence looks the coroutine up by this registered name.
        static void reflect(Reflection<Ticker>& r) { r.sequence("Tick", &Ticker::Tick); }
    };
    Simulation sim;
    Ref<Ticker> t;
    LoadOneScene(sim, [&](Scene& s) { t = &s.CreateObject("T").AddComponent<Ticker>(); });
    t->StartSequence("Tick");
    Events().clear();
    t->SetEnabled(false);
    sim.Step(3);
    EXPECT_THAT(Events(), ElementsAre("T.OnDisable"));
    // Starting the sequence runs it to its first co_await, which gives tick 1; the three frames
    // after the disable add one each, 1 + 3 = 4.
    EXPECT_EQ(t->ticks, 4);
}

TEST(Lifecycle, DeactivatingAnObjectDisablesItsChildrenAndStopsTheirSequences) {
    struct Waiter : Recorder {
        bool resumed = false;
        Sequence Later() {
            co_await Wait(0.1);
            resumed = true;
        }
        static void reflect(Reflection<Waiter>& r) { r.sequence("Later", &Waiter::Later); }
    };
    Simulation sim;
    Ref<GameObject> parent;
    Ref<Waiter> child;
    LoadOneScene(sim, [&](Scene& s) {
        parent = &s.CreateObject("P");
        child = &s.CreateObject("C", &parent->transform()).AddComponent<Waiter>();
    });
    child->StartSequence("Later");
    Events().clear();
    parent->SetActive(false);
    EXPECT_THAT(Events(), ElementsAre("C.OnDisable"));
    // The child's own flag stays on; it is inactive only through its parent, and so comes back
    // when the parent does.
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    EXPECT_TRUE(child->gameObject().activeSelf());
    // Well past the 0.1 second wait, so a sequence that was merely paused by the clock would have
    // resumed by now.
    sim.Advance(0.5);
    EXPECT_FALSE(child->resumed);
    Events().clear();
    parent->SetActive(true);
    EXPECT_THAT(Events(), ElementsAre("C.OnEnable"));  // awake already: no second Awake or Start
}

TEST(Lifecycle, DestructionHappensAtTheEndOfTheFrameAndEmptiesHandles) {
    Simulation sim;
    Ref<GameObject> victim;
    Ref<Recorder> victimRecorder;
    LoadOneScene(sim, [&](Scene& s) {
        auto& killer = s.CreateObject("Killer").AddComponent<Recorder>();
        victim = &s.CreateObject("Victim");
        victimRecorder = &victim->AddComponent<Recorder>();
        s.CreateObject("Child", &victim->transform()).AddComponent<Recorder>();
        killer.onUpdate = [&](Recorder& self) {
            Destroy(*victim);
            EXPECT_TRUE(victim);  // still there until the end of the frame
            self.onUpdate = nullptr;
        };
    });
    // The victim ran all of frame 1 after Destroy was asked for in the killer's Update.
    EXPECT_THAT(EventsEnding("LateUpdate"), ElementsAre("Killer.LateUpdate", "Victim.LateUpdate", "Child.LateUpdate"));
    // Destroying an object takes its children with it, the parent's OnDestroy coming first.
    EXPECT_THAT(EventsEnding("OnDestroy"), ElementsAre("Victim.OnDestroy", "Child.OnDestroy"));
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimRecorder);
    // Only Killer is left.
    EXPECT_EQ(sim.scene().objects().size(), 1u);
}

TEST(Lifecycle, DelayedDestroyWaitsInScaledTime) {
    Simulation sim;
    Ref<GameObject> target;
    LoadOneScene(sim, [&](Scene& s) { target = &s.CreateObject("T"); });
    Destroy(*target, 1.0);
    // 59 frames fall just short of the one second delay. The 120 frames at time scale zero add
    // nothing to it, and two more at normal scale carry it past the end.
    sim.Step(59);
    EXPECT_TRUE(target);
    Time::SetTimeScale(0);
    sim.Step(120);
    EXPECT_TRUE(target);
    Time::SetTimeScale(1);
    sim.Step(2);
    EXPECT_FALSE(target);
}

TEST(Lifecycle, ComponentsAddedAtRunTimeWakeAtOnceAndListTheTransformFirst) {
    Simulation sim;
    LoadOneScene(sim, [](Scene&) {});
    // Created outside the scene builder, so AddComponent itself wakes and enables the recorder.
    // Start is missing from the list because no frame has run since.
    GameObject& made = sim.scene().CreateObject("Made");
    made.AddComponent<Recorder>();
    EXPECT_THAT(Events(), ElementsAre("Made.Awake", "Made.OnEnable"));
    ASSERT_EQ(made.components().size(), 2u);
    EXPECT_EQ(made.components()[0].get(), &made.transform());
    Destroy(*made.GetComponent<Recorder>());
    sim.Step();
    // Destroying a component leaves its object alive, with just the transform.
    EXPECT_EQ(made.components().size(), 1u);
    EXPECT_THAT(EventsEnding("OnDestroy"), ElementsAre("Made.OnDestroy"));
}
