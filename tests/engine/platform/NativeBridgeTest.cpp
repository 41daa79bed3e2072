/*
 * Exercises calls made by class and method name through NativeClass and NativeObject, together
 * with the exit dialog those calls open. CallStatic turns a class handle into an object handle,
 * Call runs a method on it, and once a handle is empty the calls that follow do nothing. Results
 * are read from outside the plugins: the showing modals, the recorded launches, the quit flag, the
 * tap counter and the log. ExitDialogUser fetches its handle in Start, so a scene must be loaded
 * before a back key release can show the dialog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "engine/Application.h"
#include "engine/platform/ExitDialogPlugin.h"
#include "engine/platform/MailPlugin.h"
#include "engine/platform/NativeClass.h"

using namespace engine;
using namespace platform_testing;
using ::testing::ElementsAre;

namespace {

// Uses the exit dialog the way the menu scenes do: steps 1 to 3 when it comes alive, step 4 on
// each release of the back key.
class ExitDialogUser : public Behaviour {
public:
    NativeClass exitClass;
    NativeObject exitClassObject;
    void Start() override {
        // Off Android both handles stay empty. Update asks again, because the platform flag can
        // change while the scene is running.
        if (!Application::isAndroid()) return;
        exitClass = NativeClass(ExitDialogPlugin::kClassName);
        exitClassObject = exitClass.CallStatic("instance");
        exitClassObject.Call("CreateExitDialog");
    }
    void Update() override {
        // This reacts to the release, so PressKey shows the dialog in its second step, not in the
        // one where the key goes down.
        if (Input::GetKeyUp(KeyCode::Escape) && Application::isAndroid()) exitClassObject.Call("ShowExitDialog");
    }
};

using NativeBridgeTest = PlatformTest;

TEST_F(NativeBridgeTest, OffAndroidEveryHandleIsEmptyAndCallsHaveNoEffect) {
    Load();
    Application::SetAndroid(false);
    // An unknown class is as silent here as the two real ones, while on Android it would log an
    // error.
    for (const char* name : {ExitDialogPlugin::kClassName, MailPlugin::kClassName, "com.example.Unknown"}) {
        NativeClass cls(name);
        EXPECT_TRUE(cls.empty()) << name;
        NativeObject object = cls.CallStatic("instance");
        EXPECT_TRUE(object.empty()) << name;
        object.Call("CreateExitDialog");
        object.Call("ShowExitDialog");
        object.Call("sendEmail", "a", "b", "c", "d");
    }
    // Two frames pass before the checks, so that a dialog opened with a delay would be noticed
    // too.
    sim.Step(2);
    EXPECT_TRUE(Modals().empty());
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(NativeBridgeTest, ExitDialogCallsWorkInOrderAndMayBeRepeatedAcrossScenes) {
    Ref<ExitDialogUser> user;
    Ref<TapCounter> counter;
    // The builder runs when scene 1 is loaded, so `counter` is empty until then. It is captured by
    // reference so that the builder can fill it in.
    sim.AddScene(1, "Other", [&](Scene& s) {
        s.CreateObject("Menu").AddComponent<ExitDialogUser>();
        counter = &s.CreateObject("Game").AddComponent<TapCounter>();
    });
    Load([&](Scene& s) { user = &s.CreateObject("Menu").AddComponent<ExitDialogUser>(); });
    ASSERT_FALSE(user->exitClass.empty());
    ASSERT_FALSE(user->exitClassObject.empty());
    user->exitClassObject.Call("CreateExitDialog");  // again, in the same scene
    // Creating the dialog, even twice, does not show it.
    EXPECT_TRUE(Modals().empty());

    PressKey(KeyCode::Escape);
    ASSERT_EQ(Modals().size(), 1u);
    EXPECT_EQ(Modals()[0]->title(), "Exit");
    user->exitClassObject.Call("ShowExitDialog");  // showing already: still one
    EXPECT_EQ(Modals().size(), 1u);

    // The next scene's menu repeats steps 1 to 3 and reaches the same plugin object.
    sim.LoadScene(1);
    sim.Step();
    // The open dialog outlives the scene change, and the new menu's CreateExitDialog call neither
    // closes it nor adds a second one.
    EXPECT_EQ(Modals().size(), 1u);
    sim.Tap({100, 100});  // still in front of the new scene
    EXPECT_EQ(counter->taps, 0);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Errors(), 0u);
}

// One way to answer the dialog. The test looks at tapYes first, then tapNo, then key, and derives
// the expected chosen button from `quits`.
struct Answer {
    const char* name;
    bool tapYes, tapNo;
    KeyCode key;  // used when no button is tapped
    bool quits;
};

class ExitDialogAnswer : public PlatformTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ExitDialogAnswer, YesQuitsAndNoClosesEvenUnderTimeScaleZero) {
    const Answer& a = GetParam();
    Load([](Scene& s) { s.CreateObject("Menu").AddComponent<ExitDialogUser>(); });
    // Stopping game time before the dialog opens proves that neither showing nor answering it
    // depends on scaled time.
    Time::SetTimeScale(0);
    PressKey(KeyCode::Escape);
    ASSERT_EQ(Modals().size(), 1u);
    // The reference is taken while the dialog is showing, because chosen() is read below after the
    // dialog has left the list.
    ModalDialog& dialog = *Modals()[0];
    if (a.tapYes)
        TapAt(dialog.buttons()[ExitDialogPlugin::Yes].rect);
    else if (a.tapNo)
        TapAt(dialog.buttons()[ExitDialogPlugin::No].rect);
    else
        PressKey(a.key);
    EXPECT_TRUE(Modals().empty());
    EXPECT_EQ(Application::quitRequested(), a.quits);
    EXPECT_EQ(dialog.chosen(), a.quits ? ExitDialogPlugin::Yes : ExitDialogPlugin::No);
    // The back key that answered "no" did not open the dialog again; the next one does.
    sim.Step(3);
    EXPECT_TRUE(Modals().empty());
    if (!a.quits) {
        PressKey(KeyCode::Escape);
        EXPECT_EQ(Modals().size(), 1u);
    }
    // The scale is set through a static call, so it is put back and not left at 0 for whatever
    // runs next.
    Time::SetTimeScale(1);
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. Return is only a filler in the two tap rows; in the third row it is the key that
// answers yes.
INSTANTIATE_TEST_SUITE_P(Answers, ExitDialogAnswer,
                         ::testing::Values(Answer{"TapYes", true, false, KeyCode::Return, true},
                                           Answer{"TapNo", false, true, KeyCode::Return, false},
                                           Answer{"Return", false, false, KeyCode::Return, true},
                                           Answer{"Escape", false, false, KeyCode::Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeBridgeTest, AShowingExitDialogSwallowsTapsBehindIt) {
    Ref<TapCounter> counter;
    Load([&](Scene& s) {
        s.CreateObject("Menu").AddComponent<ExitDialogUser>();
        counter = &s.CreateObject("Game").AddComponent<TapCounter>();
    });
    // This first tap proves that the counter works, so the unchanged counts below mean that taps
    // were swallowed.
    sim.Tap({100, 100});
    EXPECT_EQ(counter->taps, 1);
    PressKey(KeyCode::Escape);
    sim.Tap({100, 100});                                          // beside the buttons
    sim.Tap({640, 360});                                          // on the panel
    EXPECT_EQ(counter->taps, 1);
    ASSERT_EQ(Modals().size(), 1u);
    TapAt(Modals()[0]->buttons()[ExitDialogPlugin::No].rect);  // the press that closes it is swallowed too
    EXPECT_EQ(counter->taps, 1);
    sim.Tap({100, 100});
    EXPECT_EQ(counter->taps, 2);
}

TEST_F(NativeBridgeTest, MistakesOnAndroidAreLoggedAndHaveNoEffect) {
    Load();
    struct Case {
        const char* className;
        const char* staticMethod;
        const char* method;
        std::vector<std::string> args;
        const char* logged;
    };
    // Each row fails at one stage: class, static method or method. Methods are matched by name and
    // number of arguments, so ShowExitDialog exists with none but not with the single "now".
    const Case cases[] = {
        {"com.example.Missing", "instance", "CreateExitDialog", {}, "no class named \"com.example.Missing\""},
        {ExitDialogPlugin::kClassName, "getInstance", "CreateExitDialog", {}, "no static method \"getInstance\""},
        {ExitDialogPlugin::kClassName, "instance", "Dismiss", {}, "no method \"Dismiss\" taking 0"},
        {ExitDialogPlugin::kClassName, "instance", "ShowExitDialog", {"now"}, "no method \"ShowExitDialog\" taking 1"},
        {MailPlugin::kClassName, "instance", "sendEmail", {"a", "b", "c"}, "no method \"sendEmail\" taking 3"},
    };
    for (const Case& c : cases) {
        sim.log().Clear();
        // The chain runs on after the first failure. With the missing class, CallStatic and
        // CallWith then work on empty handles and must stay silent, or Errors() would exceed 1.
        NativeClass(c.className).CallStatic(c.staticMethod).CallWith(c.method, c.args);
        EXPECT_EQ(sim.log().Count(c.logged), 1u) << c.logged;
        EXPECT_EQ(Errors(), 1u) << c.logged;
    }
    sim.Step();
    EXPECT_TRUE(Modals().empty());
    EXPECT_TRUE(launched.empty());
}

TEST(NativeBridge, HandlesKeptPastTheirEngineTurnEmpty) {
    // Declared outside the block so that it outlives the simulation; the handle must notice by
    // itself that its engine is gone.
    NativeObject kept;
    {
        Simulation sim;
        kept = NativeClass(ExitDialogPlugin::kClassName).CallStatic("instance");
        EXPECT_FALSE(kept.empty());
    }
    EXPECT_TRUE(kept.empty());
    kept.Call("ShowExitDialog");  // no engine, no effect
}

}  // namespace
