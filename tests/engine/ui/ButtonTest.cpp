/*
 * Checks which button gets a pointer press or a shortcut key, what a click then calls, and whether
 * the game sees the press as well. Each test builds the same small scene, feeds it input and steps
 * the simulation so that the input is handled. Results are read from two places: the shared event
 * list, where the recorder notes the calls it gets, and the watcher's count of presses that
 * reached the game. Blockers and modal dialogs are then put over the scene to cut its buttons off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/PointerBlockers.h"
#include "support/Recorder.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace testing_support;
using namespace ui_testing;
using ::testing::ElementsAre;

namespace {

// Notes every frame in which a press reached the game (not consumed by the engine UI).
struct TapWatcher : Behaviour {
    int taps = 0;
    void Update() override {
        // Works only because the UI marks a press as consumed before this Update runs in the same
        // frame.
        if (Input::GetMouseButtonDown(0) && !Input::pointerConsumed()) ++taps;
    }
};

// Play is centred on (200, 100) and is 100 by 40, so it covers x 150 to 250 and y 80 to 120. The
// points used in the tests follow from that.
struct ButtonScene {
    Simulation sim;
    Ref<Button> play, overlay;
    Ref<Recorder> handler;  // switched off: clicks still reach it
    Ref<TapWatcher> watcher;

    ButtonScene() {
        LoadOneScene(sim, [&](Scene& s) {
            GameObject& target = s.CreateObject("Dialogs");
            handler = &target.AddComponent<Recorder>();
            handler->SetEnabled(false);
            play = &MakeUiObject(s, "Play", {200, 100}, {100, 40}).AddComponent<Button>();
            play->target = &target;
            play->method = "Ping";
            watcher = &s.CreateObject("Watcher").AddComponent<TapWatcher>();
        });
        // The event list is shared between tests, so whatever loading or an earlier test left in
        // it has to go first.
        Events().clear();
    }
};

TEST(Button, AClickCallsItsMethodByNameOnASwitchedOffComponentEvenAtTimeScaleZero) {
    ButtonScene scene;
    Time::SetTimeScale(0);
    scene.sim.PointerDown({210, 110});
    scene.sim.Step();
    EXPECT_TRUE(scene.play->pressed());
    EXPECT_TRUE(Events().empty());  // the click comes with the release
    // Another point than the press, but still on the button, which is enough for a click.
    scene.sim.PointerUp({215, 95});
    scene.sim.Step();
    // The time scale is static and would otherwise stay at 0 for the tests that follow.
    Time::SetTimeScale(1);
    EXPECT_THAT(Events(), ElementsAre("Dialogs.Ping"));
    EXPECT_FALSE(scene.handler->enabled());
    EXPECT_EQ(scene.watcher->taps, 0);  // the button took the press
}

TEST(Button, PressesThatDoNotEndOnAnAcceptingButtonDoNotClick) {
    // The press belongs to the button if it is accepting at that moment, even when the release
    // lands elsewhere and no click follows. A button that is not interactable, switched off or
    // hidden lets the press through to the game.
    struct Case {
        const char* what;
        std::function<void(ButtonScene&)> change;
        glm::vec2 press, release;
        bool gameSeesPress;
    } cases[] = {
        {"released outside", nullptr, {200, 100}, {400, 100}, false},
        {"pressed outside", nullptr, {400, 400}, {200, 100}, true},
        {"not interactable", [](ButtonScene& s) { s.play->interactable = false; }, {200, 100}, {200, 100}, true},
        {"switched off", [](ButtonScene& s) { s.play->SetEnabled(false); }, {200, 100}, {200, 100}, true},
        {"hidden", [](ButtonScene& s) { s.play->gameObject().SetActive(false); }, {200, 100}, {200, 100}, true},
    };
    for (const Case& c : cases) {
        ButtonScene scene;
        // An empty std::function throws when called, so the cases without a change are skipped
        // here.
        if (c.change) c.change(scene);
        scene.sim.PointerDown(c.press);
        scene.sim.Step();
        scene.sim.PointerUp(c.release);
        scene.sim.Step();
        EXPECT_TRUE(Events().empty()) << c.what;
        EXPECT_EQ(scene.watcher->taps, c.gameSeesPress ? 1 : 0) << c.what;
    }
}

TEST(Button, TheTopmostOfOverlappingButtonsTakesThePressAndListenersFollowTheMethod) {
    ButtonScene scene;
    std::vector<std::string> order;
    Ref<Button> top;
    {
        // Covers x 170 to 270, so the tap at x 200 lies on both buttons. Top is made after Play
        // and gets the press; Play's listener must stay silent.
        GameObject& o = MakeUiObject(scene.sim.scene(), "Top", {220, 100}, {100, 40});
        top = &o.AddComponent<Button>();
        top->target = &scene.handler->gameObject();
        top->method = "Add";  // takes an int; a click passes none, so it adds 0
        top->AddListener([&] { order.push_back("listener"); });
    }
    scene.play->AddListener([&] { order.push_back("play"); });
    scene.sim.Tap({200, 100});
    EXPECT_THAT(Events(), ElementsAre("Dialogs.Add"));
    EXPECT_THAT(order, ElementsAre("listener"));
}

TEST(Button, AMethodNobodyAnswersIsLoggedAndAnEmptyTargetIsHarmless) {
    ButtonScene scene;
    scene.play->method = "NoSuchMethod";
    scene.sim.Tap({200, 100});
    EXPECT_TRUE(scene.sim.log().Contains("Button \"Play\": no component of \"Dialogs\" has a method \"NoSuchMethod\""));
    Destroy(scene.handler->gameObject());
    // Lets the destruction go through before the next tap; the list is cleared afterwards so that
    // teardown events do not count.
    scene.sim.Step();
    Events().clear();
    scene.sim.Tap({200, 100});  // target gone: nothing happens
    EXPECT_TRUE(Events().empty());
}

TEST(PointerBlockers, ABlockerSwallowsThePointerButKeepsItsOwnButtonsLive) {
    ButtonScene scene;
    Ref<Button> yes;
    GameObject& dialog = MakeUiObject(scene.sim.scene(), "ExitDialog", {640, 360}, {400, 200});
    {
        GameObject& o = MakeUiObject(scene.sim.scene(), "Yes", {600, 360}, {80, 40}, &dialog.transform());
        yes = &o.AddComponent<Button>();
        yes->target = &scene.handler->gameObject();
        yes->method = "Add";
    }
    int token = 0;
    // The address of token ties Add to Remove. The dialog object marks what stays live: Yes is its
    // child and still takes presses, while a tap outside the dialog is swallowed too.
    PointerBlockers::Add(&token, &dialog);
    scene.sim.Tap({200, 100});  // the play button behind the dialog
    scene.sim.Tap({900, 600});  // nothing at all
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(scene.watcher->taps, 0);
    scene.sim.Tap({600, 360});
    EXPECT_THAT(Events(), ElementsAre("Dialogs.Add"));
    PointerBlockers::Remove(&token);
    scene.sim.Tap({200, 100});
    scene.sim.Tap({900, 600});
    EXPECT_THAT(Events(), ElementsAre("Dialogs.Add", "Dialogs.Ping"));
    // With the blocker gone, Play takes the first tap and the second, on empty space, reaches the
    // game.
    EXPECT_EQ(scene.watcher->taps, 1);
}

TEST(PointerBlockers, AModalDialogIsABlockerThatOnlyItsOwnButtonsGetThrough) {
    ButtonScene scene;
    ModalDialog dialog({.title = "Pause", .message = "Paused", .buttons = {"Resume"}, .acceptButton = 0});
    scene.sim.PointerDown({200, 100});  // pressed before the dialog shows ...
    scene.sim.Step();
    ASSERT_TRUE(scene.play->pressed());
    dialog.Show();
    EXPECT_TRUE(PointerBlockers::Any());
    scene.sim.PointerUp({200, 100});  // ... and released under it: no click
    scene.sim.Step();
    scene.sim.Tap({200, 100});
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(scene.play->pressed());
    const UiRect& resume = dialog.buttons()[0].rect;
    // The rect starts at a corner, so 10 units in from it lies on the button.
    scene.sim.Tap({resume.x + 10, resume.y + 10});  // the reference screen is the headless screen
    EXPECT_FALSE(dialog.showing());
    EXPECT_EQ(dialog.chosen(), 0);
    EXPECT_FALSE(PointerBlockers::Any());
    EXPECT_EQ(scene.watcher->taps, 0);
    scene.sim.Tap({200, 100});
    EXPECT_THAT(Events(), ElementsAre("Dialogs.Ping"));
}

TEST(ModalDialog, APressIsMappedFromTheScreensPixelsOntoTheReferenceScreen) {
    ButtonScene scene;
    Screen::SetSize(640, 360);  // half the reference size
    ModalDialog dialog({.title = "Quit?", .message = "Leave the game?", .buttons = {"Yes", "No"}});
    dialog.Show();
    const UiRect& no = dialog.buttons()[1].rect;
    // Takes the centre of "No" on the reference screen and halves it, as the screen is half that
    // size: a centre at (700, 300) would be tapped at (350, 150).
    scene.sim.Tap({(no.x + no.width / 2) / 2, (no.y + no.height / 2) / 2});
    // The size is static too, so it is put back for later tests.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EXPECT_EQ(dialog.chosen(), 1);
}

}  // namespace

namespace {

TEST(Button, ItsShortcutKeyClicksItWhileItWouldTakeAPress) {
    ButtonScene scene;
    scene.play->shortcut = "J";
    scene.sim.KeyDown(KeyCode::J);
    scene.sim.Step();
    scene.sim.KeyUp(KeyCode::J);
    scene.sim.Step();
    EXPECT_THAT(Events(), ElementsAre("Dialogs.Ping"));  // once, on the press

    Events().clear();
    scene.play->interactable = false;
    scene.sim.KeyDown(KeyCode::J);
    scene.sim.Step();
    // The key is still down when the button accepts presses again. Neither holding it nor letting
    // it go may click, because only a new key press counts.
    scene.play->interactable = true;
    scene.sim.KeyUp(KeyCode::J);
    scene.sim.KeyDown(KeyCode::K);  // another key does nothing
    scene.sim.Step();
    EXPECT_TRUE(Events().empty());
}

}  // namespace
