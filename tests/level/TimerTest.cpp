/*
 * Tests the stopwatch, the script that starts one and the score popup in scenes of a few objects,
 * without the shipped levels. Load builds a scene that already holds the text the stopwatch writes
 * to, adds what the test asks for and loads it. The tests then advance simulated time and read the
 * components' public fields and that text. References taken while the scene is being built are
 * used once it is running.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/animation/Tweens.h"
#include "engine/render/TextMesh.h"
#include "level/GamePlayScript.h"
#include "level/ScoreCalculator.h"
#include "level/Timer.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

struct SmallScene : ::testing::Test, testkit::Game {
    SmallScene() : Game(testkit::GameDesc{.shippedScenes = false}) {}
    Ref<TextMesh> display;
    // Hides the Load(int) of testkit::Game, so tests here pass a builder and not a scene index.
    // The display is made before the builder runs, and the builder is captured by value because
    // the scene keeps it after this call.
    void Load(std::function<void(Scene&)> build) {
        sim.AddScene(3, "Small", [this, build](Scene& s) {
            display = &s.CreateObject("TimerDisplay").AddComponent<TextMesh>();
            build(s);
        });
        sim.LoadScene(3);
    }
};

TEST_F(SmallScene, TimerShowsElapsedSecondsOneAheadAndIncrementAndDecrementRestart) {
    Ref<Timer> timer;
    Load([&](Scene& s) {
        timer = &s.CreateObject("watch").AddComponent<Timer>();
        timer->timeDelay = 12;  // without a period every frame ticks and the text never changes
    });
    // Six whole seconds have passed and the text runs one ahead, hence "7Seconds"; the extra 0.01
    // s keeps the check off the edge of a second.
    sim.Advance(6.01);
    EXPECT_EQ(display->text, "7Seconds");
    EXPECT_TRUE(timer->isStarted);

    struct Case {
        const char* what;
        std::function<void(Timer&)> act;
        bool restarts;
    };
    const Case cases[] = {
        {"increment within the elapsed time", [](Timer& t) { t.Increment(1); }, false},
        {"increment past now", [](Timer& t) { t.Increment(100); }, true},
        {"decrement above zero", [](Timer& t) { t.Decrement(0.5f); }, false},
        {"decrement below zero", [](Timer& t) { t.Decrement(1000); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With 3 s elapsed, adding 1 stays within it and adding 100 goes past it; taking 0.5
        // leaves 2.5, and taking 1000 falls below zero. The two that leave the range restart the
        // watch, seen as a start equal to now and isStarted false.
        timer->start = Time::time() - 3;  // three seconds in
        c.act(*timer);
        EXPECT_EQ(timer->start == Time::time(), c.restarts);
        EXPECT_EQ(timer->isStarted, !c.restarts);
        // A restart clears the flag, so it is set again to give the next case a running watch.
        timer->isStarted = true;
    }
}

// In the frame whose count reaches the period the text keeps the last frame's value; the next
// frame shows the count again.
TEST_F(SmallScene, TimerLeavesItsTextAsItWasInTheFrameOfAPeriodTick) {
    Ref<Timer> timer;
    Load([&](Scene& s) {
        timer = &s.CreateObject("watch").AddComponent<Timer>();
        timer->timeDelay = 2;
    });
    // startTime becoming positive marks the frame of the period tick. Stopping on that very frame
    // matters, because one step later the text has changed.
    ASSERT_GE(RunUntil([&] { return timer->startTime > 0; }, 3), 0);
    EXPECT_GE(timer->seconds, 2.0);
    EXPECT_EQ(display->text, "1Seconds");
    Step();
    EXPECT_EQ(display->text, "2Seconds");
}

TEST_F(SmallScene, TimerPausedHoldsItsElapsedTime) {
    Ref<Timer> timer;
    Load([&](Scene& s) { timer = &s.CreateObject("watch").AddComponent<Timer>(); });
    sim.Advance(2.01);
    timer->pause();
    const int held = timer->GetElapsedTime();
    sim.Advance(3);
    EXPECT_EQ(timer->GetElapsedTime(), held);
    timer->resume();
    // Read straight after resuming: the 3 s spent paused must not be added to the elapsed time.
    EXPECT_EQ(timer->GetElapsedTime(), held);
}

TEST_F(SmallScene, TimerWithoutADisplayStopsBeforeCounting) {
    // A scene of its own, since the fixture's Load would add the display this test has to do
    // without.
    sim.AddScene(4, "NoDisplay", [](Scene& s) { s.CreateObject("watch").AddComponent<Timer>(); });
    sim.LoadScene(4);
    sim.Step(10);
    EXPECT_FALSE(GameObject::Find("watch")->GetComponent<Timer>()->isStarted);
}

TEST_F(SmallScene, GamePlayScriptStartsATwelveSecondStopwatchFromAnInactiveTemplate) {
    Load([](Scene& s) { s.CreateObject("game").AddComponent<GamePlayScript>(); });
    Ref<GamePlayScript> script = GameObject::Find("game")->GetComponent<GamePlayScript>();
    ASSERT_TRUE(script->timer);
    EXPECT_EQ(script->timer->name(), "timerForgame");
    EXPECT_FALSE(script->timer->activeSelf());
    EXPECT_TRUE(script->t->isStarted);  // its start routine ran directly
    // The template bears the same name, but Find passes over inactive objects, so this is the
    // running copy.
    Ref<GameObject> copy = GameObject::Find("timerForgame");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<Timer>()->timeDelay, 12.0f);
    sim.Advance(3.01);
    EXPECT_EQ(display->text, "4Seconds");
}

TEST_F(SmallScene, ScorePopupAddsEveryCallRestartsFromItsStartAndHidesWhenDone) {
    Ref<ScoreCalculator> score;
    Ref<GameObject> popup;
    Load([&](Scene& s) {
        GameObject& holder = s.CreateObject("score");
        popup = &s.CreateObject("popup", &holder.transform());
        popup->transform().SetLocalPosition({1, 2, 3});
        // The popup starts hidden under an active holder, so the script on the holder can run and
        // show it.
        popup->SetActive(false);
        score = &holder.AddComponent<ScoreCalculator>();
        score->HeadShotScore = popup;
    });
    sim.Step();
    score->ScoreCalculateHeadShot();
    EXPECT_EQ(score->Score, 300);
    EXPECT_TRUE(popup->activeSelf());
    sim.Advance(1);
    const float midway = popup->transform().localPosition().y;
    EXPECT_GT(midway, 2.0f);
    EXPECT_LT(midway, ScoreCalculator::kRiseTo);

    score->ScoreCalculateHeadShot();  // while still rising
    EXPECT_EQ(score->Score, 600);
    // A second call does not carry on from where the popup was: it goes back to its first
    // position, while the score adds another 300.
    EXPECT_EQ(popup->transform().localPosition(), glm::vec3(1, 2, 3));
    // The rise takes 2 s from the latest call. The first call's rise would have ended 1 s after
    // the second call, so a popup still showing at 1.9 s proves that the old one no longer hides
    // it; at 2.1 s the new one has.
    sim.Advance(1.9);
    EXPECT_TRUE(popup->activeSelf());
    sim.Advance(0.2);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(popup->transform().localPosition().y, ScoreCalculator::kRiseTo);
}

}  // namespace
