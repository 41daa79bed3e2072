// The small components of the joystick levels, each in a scene of its own built in code.
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "hero/ButtonsMoves.h"
#include "hero/DoorRotate.h"
#include "hero/PlayerHealthScript.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

TEST(ButtonsMoves, SlidesAlongXToItsTargetOverOneSecond) {
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Ref<GameObject> panel;
    sim.AddScene(3, "Level", [&](Scene& s) {
        GameObject& to = s.CreateObject("To");
        // The target differs from the panel in y and z too, so copying its whole position would
        // fail the height check at the end.
        to.transform().SetPosition({8, 5, 5});
        GameObject& p = s.CreateObject("Panel");
        p.transform().SetPosition({0, 1, 2});
        p.AddComponent<ButtonsMoves>().move2Obj = &to;
        panel = &p;
    });
    sim.LoadScene(3);
    sim.Advance(0.5);
    // The wide limits only ask that the panel is under way at half time; they do not fix the shape
    // of the movement.
    EXPECT_GT(panel->transform().position().x, 0.5f);
    EXPECT_LT(panel->transform().position().x, 7.5f);
    // 1.1 s in all, just past the slide's end: the panel must rest exactly on 8 and not overshoot.
    sim.Advance(0.6);
    EXPECT_FLOAT_EQ(panel->transform().position().x, 8.0f);
    EXPECT_EQ(panel->transform().position().y, 1.0f);  // only x moves
}

TEST(DoorRotate, SwingsMinus80DegreesOnceInTheFirstFrameAfterItIsSwitchedOn) {
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Ref<DoorRotate> swing;
    sim.AddScene(3, "Level", [&](Scene& s) {
        DoorRotate& d = s.CreateObject("Door").AddComponent<DoorRotate>();
        // Switched off while the scene is built, so the three frames after loading must leave the
        // door closed.
        d.SetEnabled(false);
        swing = &d;
    });
    sim.LoadScene(3);
    sim.Step(3);
    EXPECT_NEAR(swing->transform().eulerAngles().y, 0.0f, 1e-3f);
    swing->SetEnabled(true);
    sim.Step();
    // Angles are read from 0 to 360, so a swing of -80 shows as 280. A second swing would show as
    // 200.
    EXPECT_NEAR(swing->transform().eulerAngles().y, 280.0f, 1e-2f);
    swing->SetEnabled(true);  // enabled again each frame by an alarm: still one swing
    sim.Step(5);
    EXPECT_NEAR(swing->transform().eulerAngles().y, 280.0f, 1e-2f);
}

struct FailurePanel {
    // Declared before sim, which is a reference into it; members are initialised in the order of
    // their declaration.
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Ref<PlayerHealthScript> script;

    explicit FailurePanel(bool failed) {
        // The flag is copied into the builder because a tapped button loads a scene after the
        // constructor has returned, when its parameter is gone. The builder also keeps this
        // object's address, so a panel must stay where it was made.
        for (int i : {0, 2, 7}) sim.AddScene(i, "Scene" + std::to_string(i), [&, failed](Scene& s) { Build(s, failed); });
        sim.LoadScene(7);
    }
    void Build(Scene& s, bool failed) {
        GameObject& cam = s.CreateObject("Cam");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        cam.AddComponent<AudioSource>().playOnAwake = false;
        PlayerHealthScript& p = cam.AddComponent<PlayerHealthScript>();
        p.isFailedGame = failed;
        p.Cam = cam.GetComponent<Camera>();
        p.buttonClick = AssetLibrary::Get().Find<AudioClip>("buttonclick");
        const char* names[] = {"button_level", "button_rest", "button_main"};
        // Paired with the names by index, so both lists must keep the same order. The loop places
        // the buttons at x = -3, 0 and 3, clear of each other.
        Ref<GameObject>* fields[] = {&p.button_level, &p.button_rest, &p.button_main};
        for (int i = 0; i < 3; ++i) {
            GameObject& b = s.CreateObject(names[i]);
            b.transform().SetPosition({(i - 1) * 3.0f, 0, 10});
            b.AddComponent<BoxCollider>();
            *fields[i] = &b;
        }
        script = &p;
    }
};

TEST(PlayerHealthScript, TapsOnTheFailurePanelsButtonsLoadTheirScenesWithTimeRunning) {
    const std::pair<const char*, int> cases[] = {{"button_level", 2}, {"button_rest", 7}, {"button_main", 0}};
    for (auto [button, scene] : cases) {
        SCOPED_TRACE(button);
        FailurePanel panel(true);
        // Time is stopped before the tap, so a scale of 1 afterwards must come from the button.
        Time::SetTimeScale(0);
        const std::string load = "LoadScene(" + std::to_string(scene) + ")";
        // The log is counted before the tap because button_rest loads scene 7, which is already
        // active: only one more log entry proves that it was loaded again.
        const std::size_t before = panel.sim.log().Count(load);
        panel.game.Tap(button);
        panel.sim.Step();
        EXPECT_EQ(SceneManager::activeSceneIndex(), scene);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(panel.sim.log().Count(load), before + 1);
    }
}

TEST(PlayerHealthScript, IgnoresTapsUntilTheGameHasFailed) {
    FailurePanel panel(false);
    // In the test above the same button loads scene 0; here, with isFailedGame false, scene 7 must
    // stay.
    panel.game.Tap("button_main");
    panel.sim.Step();
    EXPECT_EQ(SceneManager::activeSceneIndex(), 7);
    EXPECT_FALSE(PlayerHealthScript::isGameOver);
    EXPECT_EQ(panel.script->i, 10);
}

}  // namespace
