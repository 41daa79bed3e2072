/*
 * Follows the level's countdown from the tap on "play" to the time-up dialog, along with pausing,
 * the back key and the delayed result sequences. Tests load a scene, start the clock by a tap or
 * by enabling it directly, then step frames and compare the HUD text, the dialogs and the time
 * scale. The pause and time-over flags are static members of TimeController, while the time left
 * belongs to the clock of the loaded level.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/LevelFixture.h"
#include "support/StoryLevel.h"

using namespace level_testing;

namespace {

struct TimeControllerTest : ::testing::Test, LevelFixture {};

TEST_F(TimeControllerTest, PlayStartsTheCountdownFromTheScenesLimit) {
    struct Case {
        int scene;
        const char* firstText;
    };
    // The text drops the fraction: with a limit of 120, one frame leaves about 119.98 s and shows
    // "119/120".
    const Case cases[] = {{3, "119/120"}, {4, "149/150"}, {16, "249/250"}, {17, "249/250"}, {22, "179/180"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        // The dialog is opened by hand so that its play button is there to be tapped.
        dialogs().MD->SetActive(true);
        Tap("dialogs/MD/play");
        EXPECT_TRUE(clock().enabled());
        sim.Step();  // the first counting frame subtracts before it shows
        EXPECT_EQ(GameObject::Find("hud/time")->GetComponent<TextMesh>()->text, c.firstText);
        EXPECT_EQ(clock().eneCounter->text, "0");  // shown nowhere: the HUD counts kills instead
    }
}

TEST_F(TimeControllerTest, TimeUpOpensOnceOnlyBelowZeroAndFreezesTheGame) {
    Load(5);
    clock().SetEnabled(true);
    sim.Step();
    const float frame = static_cast<float>(sim.frameTime());
    // With exactly one frame left, the next step lands on 0 and the one after it goes below, which
    // separates "none left" from "over".
    clock().timeToCompleteLevel = frame;
    sim.Step();
    EXPECT_EQ(clock().timeToCompleteLevel, 0.0f);
    EXPECT_FALSE(TimeController::isTimeOver);  // exactly 0 is not over
    EXPECT_FALSE(shown(dialogs().timesup));
    sim.Step();
    EXPECT_TRUE(TimeController::isTimeOver);
    EXPECT_TRUE(shown(dialogs().timesup));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The time has gone below zero by now, yet the HUD shows 0 and no negative number.
    EXPECT_EQ(GameObject::Find("hud/time")->GetComponent<TextMesh>()->text, "0/150");
    dialogs().timesup->SetActive(false);
    sim.Step(5);
    EXPECT_FALSE(shown(dialogs().timesup));  // only once per level
}

TEST_F(TimeControllerTest, APausedGameHoldsTheCountdownEvenAtTimeScaleOne) {
    Load(6);
    clock().SetEnabled(true);
    sim.Step();
    const float before = clock().timeToCompleteLevel;
    // Just the flag is set and the time scale stays 1, so the flag alone has to hold the
    // countdown.
    TimeController::isGamePaused = true;
    sim.Step(30);
    EXPECT_EQ(clock().timeToCompleteLevel, before);
    TimeController::isGamePaused = false;
    sim.Step();
    EXPECT_LT(clock().timeToCompleteLevel, before);
}

TEST_F(TimeControllerTest, ThePauseTapPausesAndOtherTapsDoNot) {
    Load(7);
    dialogs().OnTapped("play");
    sim.Step();
    GameObject& other = sim.scene().CreateObject("Other");
    // Two units to the side of the pause button, near enough for the same camera to see it and far
    // enough to be a target of its own.
    other.transform().SetPosition(GameObject::Find("controllers/pause/Button_pause")->transform().position() +
                                  glm::vec3(-2, 0, 0));
    other.AddComponent<BoxCollider>().size = {1, 0.5f, 0.2f};
    sim.Step();
    RaycastHit underOther;  // the tap below lands on the other collider, through the pause's camera
    // Proves that the tap below really meets a collider. Without this, a tap that hit nothing
    // would pass the checks just as well.
    ASSERT_TRUE(Physics::Raycast(clock().cam->ScreenPointToRay(ScreenPointOf(other)), underOther));
    ASSERT_EQ(&underOther.gameObject(), &other);
    Tap("Other");
    sim.Tap({1, 1});  // nothing under the pointer
    EXPECT_FALSE(TimeController::isGamePaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(shown(dialogs().paused));
    Tap("controllers/pause/Button_pause");
    EXPECT_TRUE(TimeController::isGamePaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(shown(dialogs().paused));
    // Resuming has to undo all that the pause changed: the flag, the time scale, the volume and
    // the dialog.
    Tap("dialogs/paused/Button_resume");
    EXPECT_FALSE(TimeController::isGamePaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_FALSE(shown(dialogs().paused));
}

// The pause key taps the pause button where it shows, so it pauses the way the tap does.
TEST(TimeControllerKeys, ThePauseKeyTapsThePauseButton) {
    testkit::Game game;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, 3));
    game.sim.KeyDown(KeyCode::P);
    game.Step();
    game.sim.KeyUp(KeyCode::P);
    EXPECT_TRUE(TimeController::isGamePaused);
    EXPECT_TRUE(game.Shown("dialogs/paused"));
}
TEST_F(TimeControllerTest, TheBackKeyLoadsLevelSelectionOnAndroidOnly) {
    for (bool android : {true, false}) {
        SCOPED_TRACE(android);
        sim.engine().android = android;
        Load(8);
        clock().SetEnabled(true);
        sim.Step();
        // The key is pressed with the pause dialog up, so it has to work while the game is paused.
        dialogs().Dia_Paused(true);
        sim.KeyDown(KeyCode::Backspace);
        sim.Step();
        sim.KeyUp(KeyCode::Backspace);
        // Gives the scene change time to happen; off Android the same two frames have to leave
        // level 8 in place.
        sim.Step(2);
        EXPECT_EQ(sceneIndex(), android ? 2 : 8);
    }
}

TEST_F(TimeControllerTest, OutsideTheLimitTableTheLastLimitStandsInAndIsLoggedOnce) {
    Load(30);
    clock().SetEnabled(true);
    sim.Step(3);
    // The limit standing in is 180 s, the one scene 22 has. Three counting frames still leave 179
    // whole seconds, and one log entry for three frames shows that the message is not repeated.
    EXPECT_EQ(GameObject::Find("hud/time")->GetComponent<TextMesh>()->text, "179/180");
    EXPECT_EQ(sim.log().Count("has no time limit"), 1u);
}

TEST_F(TimeControllerTest, DelayedResultSequences) {
    struct Case {
        const char* sequence;
        Value arg;
        double seconds;
        // A pointer to member, because the dialogs are made anew by each load: the case names the
        // field and the loop reads it from the current dialogs.
        Ref<GameObject> GameDialogs::*dialog;
        float timeScaleAfter;
    };
    const Case cases[] = {{"Dai_Fail", {}, 1, &GameDialogs::timesup, 0},
                          {"Delay", 3.0f, 3, &GameDialogs::timesup, 1},
                          {"levelComplete", {}, 2, &GameDialogs::success, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        Load(9);
        sim.Step();
        sim.log().Clear();
        clock().StartSequence(c.sequence, c.arg);
        // For a wait of 1 s at 60 frames a second this stops at frame 58, before the dialog is
        // due; the three frames below reach 61, one past it.
        sim.Advance(c.seconds - 2 * sim.frameTime());
        EXPECT_FALSE(shown(dialogs().*c.dialog));
        sim.Advance(3 * sim.frameTime());
        EXPECT_TRUE(shown(dialogs().*c.dialog));
        EXPECT_EQ(Time::timeScale(), c.timeScaleAfter);
        EXPECT_EQ(sim.log().Count("it is called......"), std::string(c.sequence) == "Dai_Fail" ? 1u : 0u);
        // "Dai_Fail" leaves the time scale at 0, and the next case's wait needs time to run.
        Time::SetTimeScale(1);
    }
}

}  // namespace
