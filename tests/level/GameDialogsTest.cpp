/*
 * Drives a story level's dialogs by direct calls and by tap names, then checks what they leave in
 * the store, the log, the sound volume, the time scale and the active scene. Each test loads a
 * scene built by LevelFixture and acts on the GameDialogs of the object tagged "MainCamera". A
 * scene loaded through Load is ready at once, while one asked for by a button or key comes up in a
 * later sim.Step, so the order of checks around that step matters. Volume and time scale outlive a
 * scene, and several tests set them beforehand so that the value read afterwards must come from
 * the call under test.
 */
#include <gtest/gtest.h>

#include "ads/AdNetworkID_Android.h"

#include "core/SavedKeys.h"
#include "level/LevelFrame.h"

using namespace level_testing;

namespace {

// LevelFixture gives every test a new Simulation but does not reset the static
// TimeController::isGamePaused, so tests that check the flag set it themselves first.
struct GameDialogsTest : ::testing::Test, LevelFixture {};

// Success in scene n stores n - 1 in LevelOpen if that is higher than the saved value, and adds
// 500 to myCash. Scene 10 turns a saved 5 into 9 but leaves a saved 12 alone, and the cash goes
// 40, 540, 1040 over the two calls.
TEST_F(GameDialogsTest, SuccessPaysEveryCallAndRaisesLevelOpenOnlyUpward) {
    struct Case {
        int scene;
        int savedLevelOpen;
        int expectedLevelOpen;
    };
    const Case cases[] = {{10, 12, 12}, {10, 5, 9}, {3, 0, 2}, {22, 0, 21}, {22, 21, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " with LevelOpen " + std::to_string(c.savedLevelOpen));
        // The store belongs to the simulation and outlives Load, so both keys are written again
        // for each case.
        sim.store().SetInt("LevelOpen", c.savedLevelOpen);
        sim.store().SetInt("myCash", 40);
        Load(c.scene);
        sim.log().Clear();
        dialogs().Dia_Success();
        EXPECT_EQ(sim.store().GetInt("LevelOpen"), c.expectedLevelOpen);
        EXPECT_EQ(sim.store().GetInt("myCash"), 540);
        EXPECT_TRUE(sim.log().Contains("LevelOpen..... = " + std::to_string(c.expectedLevelOpen)));
        dialogs().Dia_Success();  // nothing stops a second call from paying again
        EXPECT_EQ(sim.store().GetInt("myCash"), 1040);
    }
}

TEST_F(GameDialogsTest, ResultDialogsShowTheirDialogHideTheControlsMuteAndHoldTheCountdown) {
    struct Case {
        const char* method;
        // A pointer to member lets one loop body read the right dialog from the GameDialogs of
        // whichever scene was just loaded.
        Ref<GameObject> GameDialogs::*dialog;
        bool advert;
    };
    const Case cases[] = {{"Dia_Success", &GameDialogs::success, true},
                          {"Dia_Failed", &GameDialogs::failed, true},
                          {"Dia_TimesUp", &GameDialogs::timesup, true},
                          {"Dia_GameOver", &GameDialogs::gameover, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Load(7);
        // The frame hides Player, joyStick and Btns at first. Without "play" the checks that the
        // dialog hides them would pass even if it did nothing.
        dialogs().OnTapped("play");
        sim.Step();
        TimeController::isGamePaused = false;
        sim.log().Clear();
        // Calls the method by its name, which is why the table can hold plain strings.
        mainCamera()->SendMessage(c.method);
        GameDialogs& d = dialogs();
        EXPECT_TRUE(shown(d.*c.dialog));
        EXPECT_TRUE(shown(d.allBG));
        for (auto* control : {&d.Player, &d.joyStick, &d.Btns, &d.map}) EXPECT_FALSE(shown(*control));
        EXPECT_EQ(volume(), 0.0f);
        EXPECT_TRUE(TimeController::isGamePaused);
        EXPECT_EQ(Time::timeScale(), 1.0f);  // the scene keeps running behind the dialog
        // No advert has been reported as loaded here, so a dialog that tries to show one leaves
        // this line in the log. Its count tells which dialogs try.
        EXPECT_EQ(sim.log().Count("Interstitial is not ready yet"), c.advert ? 1u : 0u);
        EXPECT_EQ(shown(d.btn_Paused), !c.advert);  // game-over keeps the pause button
    }
}

TEST_F(GameDialogsTest, PauseMutesAndFreezesBothWaysAndOnlyTheResumeTapRestoresTheVolume) {
    Load(5);
    dialogs().OnTapped("play");
    sim.Step();
    GameDialogs& d = dialogs();

    d.Dia_Paused(true);
    EXPECT_TRUE(shown(d.paused));
    EXPECT_TRUE(shown(d.allBG));
    EXPECT_FALSE(shown(d.Player));
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Volume and time scale go back to 1 first, so the zeros read after Dia_Paused(false) prove
    // that closing the pause dialog mutes and freezes too.
    sim.engine().SetListenerVolume(1);
    Time::SetTimeScale(1);
    d.Dia_Paused(false);
    EXPECT_FALSE(shown(d.paused));
    EXPECT_FALSE(shown(d.allBG));
    for (auto* control : {&d.Player, &d.joyStick, &d.Btns, &d.map}) EXPECT_TRUE(shown(*control));
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    TimeController::isGamePaused = true;
    // Calling Btn_Resume directly clears the pause flag and restores the time scale but leaves the
    // volume at 0; the tap on "Button_resume" below restores all three.
    d.Btn_Resume();
    EXPECT_FALSE(TimeController::isGamePaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(volume(), 0.0f);

    TimeController::isGamePaused = true;
    // Switched off by hand so that finding it enabled afterwards shows the tap did it.
    clock().SetEnabled(false);
    d.OnTapped("Button_resume");
    EXPECT_TRUE(clock().enabled());
    EXPECT_FALSE(TimeController::isGamePaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(GameDialogsTest, TapsAndButtonsLoadTheirScenes) {
    struct Case {
        const char* what;
        int scene;
        std::function<void(GameDialogs&)> act;
        int expectedScene;
        float expectedVolume;  // after a result dialog left it at 0
        bool loadingShown;
    };
    // The tapped buttons and the Btn_ methods differ: taps that change scene restore the volume,
    // the methods leave it at 0. From scene 22 the "Button_next" tap goes on to 23, whereas
    // Btn_Next goes to 2.
    const Case cases[] = {
        {"tap Button_restart", 5, [](GameDialogs& d) { d.OnTapped("Button_restart"); }, 5, 1, false},
        {"tap Button_main", 5, [](GameDialogs& d) { d.OnTapped("Button_main"); }, 0, 1, false},
        {"tap Button_next", 5, [](GameDialogs& d) { d.OnTapped("Button_next"); }, 6, 1, true},
        {"tap Button_next in the last level", 22, [](GameDialogs& d) { d.OnTapped("Button_next"); }, 23, 1, true},
        {"tap home", 9, [](GameDialogs& d) { d.OnTapped("home"); }, 0, 1, false},
        {"tap on anything else", 9, [](GameDialogs& d) { d.OnTapped("Button_pause"); }, 9, 0, false},
        {"Btn_Restart", 9, [](GameDialogs& d) { d.Btn_Restart(); }, 9, 0, true},
        {"Btn_Main", 9, [](GameDialogs& d) { d.Btn_Main(); }, 0, 0, false},
        {"Btn_Next", 22, [](GameDialogs& d) { d.Btn_Next(); }, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.scene);
        // Brings the volume down to 0, so a 1 after the action can only have been set by the
        // action.
        dialogs().Dia_Failed();
        sim.log().Clear();
        c.act(dialogs());
        // Volume and loading screen are read before the step, while the old scene and its dialogs
        // are still up; the step then carries out the load.
        EXPECT_EQ(volume(), c.expectedVolume);
        EXPECT_EQ(shown(dialogs().loading), c.loadingShown);
        sim.Step();
        EXPECT_EQ(sceneIndex(), c.expectedScene);
        // Made into a std::string so that the text is compared and not two pointers.
        if (std::string(c.what) == "Btn_Next") {
            EXPECT_TRUE(sim.log().Contains("Application"));
        }
    }
}

TEST_F(GameDialogsTest, PlayStartsTheLevelWithItsSpawnersAndMarker) {
    struct Case {
        int scene;
        bool cellmates, police, marker;
    };
    // Every story scene from 3 to 22 has a row. The flags stand for EnemySpawner, EnemySpawner2
    // and the rodused object: {8, 1, 0, 1} expects the first spawner and the marker but not the
    // second spawner.
    const Case cases[] = {
        {3, 1, 1, 0},  {4, 0, 1, 1},  {5, 0, 1, 1},  {6, 1, 1, 0},  {7, 1, 1, 0},  {8, 1, 0, 1},  {9, 1, 1, 0},
        {10, 1, 1, 0}, {11, 1, 1, 0}, {12, 0, 1, 0}, {13, 1, 1, 1}, {14, 1, 1, 0}, {15, 1, 1, 0}, {16, 0, 1, 0},
        {17, 0, 1, 0}, {18, 0, 1, 0}, {19, 1, 0, 0}, {20, 0, 1, 0}, {21, 1, 1, 0}, {22, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        Load(c.scene);
        sim.engine().SetListenerVolume(0);
        GameDialogs& d = dialogs();
        d.OnTapped("play");
        EXPECT_EQ(mainCamera()->GetComponent<EnemySpawner>()->enabled(), c.cellmates);
        EXPECT_EQ(mainCamera()->GetComponent<EnemySpawner2>()->enabled(), c.police);
        EXPECT_EQ(shown(d.rodused), c.marker);
        EXPECT_TRUE(clock().enabled());
        for (auto* shownNow : {&d.Player, &d.health, &d.pause, &d.joyStick, &d.Btns}) EXPECT_TRUE(shown(*shownNow));
        EXPECT_FALSE(shown(d.MD));
        EXPECT_EQ(volume(), 1.0f);
    }
}

TEST_F(GameDialogsTest, PlayOutsideTheStoryLevelsStartsNothing) {
    // Scene 30 is built by the same function as the story levels, so its index is what makes
    // "play" do nothing here.
    Load(30);
    GameDialogs& d = dialogs();
    d.OnTapped("play");
    EXPECT_FALSE(mainCamera()->GetComponent<EnemySpawner>()->enabled());
    EXPECT_FALSE(mainCamera()->GetComponent<EnemySpawner2>()->enabled());
    EXPECT_FALSE(clock().enabled());
    EXPECT_FALSE(shown(d.Player));
}

TEST_F(GameDialogsTest, PlayStopsAtAMissingSpawner) {
    Load(3);
    Destroy(*mainCamera()->GetComponent<EnemySpawner2>());
    sim.Step();
    // Called directly the missing reference shows; in a frame the engine ends the callback there.
    EXPECT_THROW(dialogs().OnTapped("play"), MissingReference);
    // The first spawner is switched on before the missing one is reached, and the exception does
    // not undo that.
    EXPECT_TRUE(mainCamera()->GetComponent<EnemySpawner>()->enabled());
}

// Over "Get ready" and the mission dialog the pause button is hidden; the dialogs still hide it.
TEST_F(GameDialogsTest, ThePauseButtonHidesUntilPlayAndTheResultDialogsStillReachIt) {
    Load(4);
    sim.Step();
    GameDialogs& d = dialogs();
    // BuildLevelFrame never assigns btn_Paused, so the level's own code must have found the object
    // by now.
    ASSERT_TRUE(d.btn_Paused);
    EXPECT_EQ(d.btn_Paused->name(), "pause");
    // Looks at the parents too, unlike shown(), which reads the object's own flag alone.
    EXPECT_FALSE(d.btn_Paused->activeInHierarchy());
    d.OnTapped("play");
    EXPECT_TRUE(shown(d.btn_Paused));
    d.Dia_Failed();
    EXPECT_FALSE(shown(d.btn_Paused));
}

// Counts advert calls by exact text, such as "Show " followed by the id. interstitialId()
// dereferences the static interstitial, which the fixture empties, so a level has to create one
// first.
struct AdvertsFromDialogs : GameDialogsTest {
    AdId interstitialId() { return KavrelDemoScript::interstitial->id(); }
    std::size_t calls(const std::string& what) { return std::count(adverts.calls.begin(), adverts.calls.end(), what); }
    std::string Show(AdId id) { return "Show " + std::to_string(id); }
    // Within this fixture's tests the name hides the engine's Destroy and just builds the expected
    // text.
    std::string Destroy(AdId id) { return "Destroy " + std::to_string(id); }
    const std::string load = "Load " + AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID;
};

TEST_F(AdvertsFromDialogs, TheLevelStartsAtTimeScaleOneAndShowsNoAdvertBeforeItLoads) {
    // Starts frozen, so the 1 read below must have been set by the level.
    Time::SetTimeScale(0);
    Load(4);
    sim.Step(30);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(calls(load), 1u);
    EXPECT_EQ(calls(Show(interstitialId())), 0u);
    EXPECT_FALSE(KavrelDemoScript::interstitial->IsLoaded());
}

TEST_F(AdvertsFromDialogs, AResultBeforeTheAdvertLoadedLogsNotReady) {
    Load(6);
    sim.Step();
    sim.log().Clear();
    dialogs().Dia_Failed();
    EXPECT_EQ(sim.log().Count("Interstitial is not ready yet"), 1u);
    EXPECT_EQ(calls(Show(interstitialId())), 0u);
}

TEST_F(AdvertsFromDialogs, ALoadedAdvertIsShownOnceAndTheNextLevelRequestsAFreshOne) {
    Load(6);
    sim.Step();
    EXPECT_EQ(calls(load), 1u);
    // Kept because interstitialId() names a different advert once the level has restarted.
    const AdId first = interstitialId();
    adverts.Succeed(first);
    sim.Step();  // the load is reported at the next engine update
    dialogs().Dia_TimesUp();
    EXPECT_EQ(calls(Show(first)), 1u);
    dialogs().Btn_Restart();
    sim.Step(2);
    EXPECT_EQ(calls(Destroy(first)), 1u);  // replaced by the level's own request
    EXPECT_EQ(calls(load), 2u);
    dialogs().Dia_Success();
    // The id is now that of the second advert, whose load was never reported as done, so success
    // logs "not ready" and shows nothing.
    EXPECT_EQ(calls(Show(interstitialId())), 0u);
    EXPECT_TRUE(sim.log().Contains("Interstitial is not ready yet"));
}

TEST_F(GameDialogsTest, TimeScaleAndVolumeCarryIntoTheNextScene) {
    Load(8);
    sim.Step();
    dialogs().Dia_Failed();
    dialogs().Btn_Restart();
    sim.Step(3);
    EXPECT_EQ(sceneIndex(), 8);
    EXPECT_EQ(volume(), 0.0f);  // silent until "play"
    EXPECT_EQ(Time::timeScale(), 1.0f);
    dialogs().OnTapped("play");
    EXPECT_EQ(volume(), 1.0f);

    // Leaves volume and time scale at 0. Backspace still works while frozen, and scene 2 is a bare
    // frame without dialogs, so both zeros remain there.
    dialogs().Dia_Paused(true);
    sim.KeyDown(KeyCode::Backspace);
    sim.Step();
    sim.KeyUp(KeyCode::Backspace);
    sim.Step(2);
    EXPECT_EQ(sceneIndex(), 2);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
