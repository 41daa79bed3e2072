#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/UiFixture.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using namespace ui_testing;
using ::testing::ElementsAre;

namespace {

// Two rows: A B on top, C under A (first in scene order), and a joystick switched off.
struct FocusScene {
    Simulation sim;
    Ref<Button> a, b, c;
    Ref<Joystick> stick;

    FocusScene() {
        LoadOneScene(sim, [&](Scene& s) {
            // Each button pings a switched-off recorder on its own object (clicks still reach it).
            auto button = [&](const char* name, glm::vec2 at) {
                GameObject& o = MakeUiObject(s, name, at, {100, 40});
                o.AddComponent<Recorder>().SetEnabled(false);
                Button& b = o.AddComponent<Button>();
                b.target = &o;
                b.method = "Ping";
                return Ref<Button>(&b);
            };
            c = button("C", {200, 200});  // first in scene order, yet not where the focus starts
            a = button("A", {200, 500});
            b = button("B", {600, 500});
            GameObject& pad = MakeUiObject(s, "Stick", {100, 100}, {100, 100});
            stick = &pad.AddComponent<Joystick>();
            pad.SetActive(false);
        });
        Events().clear();
        FocusNavigator::Reset();
    }
    void Press(KeyCode key) {
        sim.KeyDown(key);
        sim.Step();
        sim.KeyUp(key);
        sim.Step();
    }
    glm::vec2 Ring() { return FocusNavigator::ring() ? FocusNavigator::ring()->centre : glm::vec2(-1); }
};

TEST(FocusNavigator, ArrowsMoveByScreenPlaceAndReturnClicksTheFocusedButton) {
    FocusScene scene;
    EXPECT_FALSE(FocusNavigator::ring());  // hidden until a key is used
    scene.Press(KeyCode::Right);           // shows on the top-left button first
    EXPECT_EQ(scene.Ring(), glm::vec2(200, 500));
    scene.Press(KeyCode::Right);
    EXPECT_EQ(scene.Ring(), glm::vec2(600, 500));
    scene.Press(KeyCode::Right);  // nothing further: it stays
    EXPECT_EQ(scene.Ring(), glm::vec2(600, 500));
    scene.Press(KeyCode::Down);  // C lies below, off to the left
    EXPECT_EQ(scene.Ring(), glm::vec2(200, 200));
    scene.Press(KeyCode::Return);
    EXPECT_THAT(Events(), ElementsAre("C.Ping"));

    // A button that stops taking presses drops out; the mouse hides the ring.
    scene.c->interactable = false;
    scene.Press(KeyCode::Up);
    EXPECT_EQ(scene.Ring(), glm::vec2(200, 500));
    scene.sim.Tap({900, 100});
    scene.sim.Step();
    EXPECT_FALSE(FocusNavigator::ring());
}

TEST(FocusNavigator, ShownFromTheStartItStandsOnTheDefaultStopUntilTheMouseIsUsed) {
    FocusScene scene;
    FocusNavigator::ShowFocus();  // the desktop played with keys
    scene.sim.Step();
    EXPECT_EQ(scene.Ring(), glm::vec2(200, 500));
    scene.Press(KeyCode::Right);  // the first arrow moves it on at once
    EXPECT_EQ(scene.Ring(), glm::vec2(600, 500));
    scene.sim.Tap({900, 100});
    scene.sim.Step();
    EXPECT_FALSE(FocusNavigator::ring());
}

TEST(FocusNavigator, ALiveJoystickTakesTheArrowsAndReturnPressesTheTopLeftButtonFirst) {
    FocusScene scene;
    scene.stick->gameObject().SetActive(true);
    scene.Press(KeyCode::Return);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(FocusNavigator::active());
    scene.stick->gameObject().SetActive(false);
    scene.Press(KeyCode::Return);
    EXPECT_THAT(Events(), ElementsAre("A.Ping"));
}

TEST(FocusNavigator, AModalDialogTakesTheFocusAndReturnChoosesTheFocusedButton) {
    FocusScene scene;
    ModalDialog dialog({"Quit?", "", {"Yes", "No"}, ModalStyle::Dialog, 0, 1});
    dialog.Show();
    scene.Press(KeyCode::Right);  // shows on the accept button, then moves to "No"
    scene.Press(KeyCode::Right);
    EXPECT_EQ(dialog.focusedButton(), 1);
    scene.Press(KeyCode::Return);
    EXPECT_FALSE(dialog.showing());
    EXPECT_EQ(dialog.chosen(), 1);
    EXPECT_TRUE(Events().empty());  // nothing behind it was pressed
}

// "Punch [J]" names the key the player bound to punch, and follows a new binding.
TEST(FocusNavigator, ShortcutLabelsFollowTheKeysBound) {
    FocusScene scene;
    TextMesh& label = scene.a->gameObject().AddComponent<TextMesh>();
    label.text = "Punch [J]";
    scene.a->shortcut = "J";
    SetKeyLabel(KeyCode::J, "F");
    scene.sim.Step();
    EXPECT_EQ(label.text, "Punch [F]");
    SetKeyLabel(KeyCode::J, "Space");
    scene.sim.Step();
    EXPECT_EQ(label.text, "Punch [Space]");
    SetKeyLabel(KeyCode::J, "J");
    scene.sim.Step();
    EXPECT_EQ(label.text, "Punch [J]");
}

}  // namespace
