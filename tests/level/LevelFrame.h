/*
 * Gives dialog tests a complete Simulation to run in, with small scenes made of bare objects.
 * LevelFixture registers a builder function for each scene index, and BuildLevelFrame wires the
 * fields of GameDialogs and TimeController by hand. The fixture's accessors look up the object
 * tagged "MainCamera" on every call, so they follow the active scene after a load. Advert objects
 * and time scale are static state, which the fixture resets before a test starts.
 */
#pragma once
// A story level's frame built in code: the object tagged "MainCamera" with the dialogs, the
// countdown and both wave spawners, the dialogs, the mission dialog with "play", the minimap, the
// controls (hidden until "play") and spawn points. Scenes 0, 2 and 23 are plain frames.
#include <memory>
#include <string>

#include "ads/KavrelDemoScript.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawner2.h"
#include "engine/Simulation.h"
#include "level/GameDialogs.h"
#include "level/TimeController.h"
#include "../ads/FakeAdvertSdk.h"

namespace level_testing {

using namespace engine;
using namespace game;

// Sets the object's own flag only: an active child of an inactive parent stays hidden until the
// parent is shown.
inline GameObject& Child(Scene& s, GameObject& parent, std::string name, bool active = true) {
    GameObject& o = s.CreateObject(std::move(name), &parent.transform());
    o.SetActive(active);
    return o;
}
inline GameObject& Root(Scene& s, std::string name, bool active = true) {
    GameObject& o = s.CreateObject(std::move(name));
    o.SetActive(active);
    return o;
}

inline void BuildLevelFrame(Scene& s) {
    GameObject& cam = Root(s, "Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    auto& dialogs = cam.AddComponent<GameDialogs>();
    auto& clock = cam.AddComponent<TimeController>();
    // The countdown and both spawners start disabled, so a test can tell that "play" enabled them.
    clock.SetEnabled(false);
    clock.maincamera = &cam;
    cam.AddComponent<EnemySpawner>().SetEnabled(false);
    cam.AddComponent<EnemySpawner2>().SetEnabled(false);

    GameObject& ui = Root(s, "dialogs");
    dialogs.success = &Child(s, ui, "success", false);
    dialogs.failed = &Child(s, ui, "failed", false);
    dialogs.timesup = &Child(s, ui, "timesup", false);
    dialogs.gameover = &Child(s, ui, "gameover", false);
    dialogs.paused = &Child(s, ui, "paused", false);
    dialogs.allBG = &Child(s, ui, "allBG", false);
    dialogs.loading = &Child(s, ui, "loading", false);
    dialogs.MD = &Child(s, ui, "MD", false);
    // Active itself, but hidden along with its inactive parent.
    Child(s, *dialogs.MD, "play");

    GameObject& controllers = Root(s, "controllers");
    GameObject& pause = Child(s, controllers, "pause");
    // The dialogs get the "pause" group, while the clock gets the "Button_pause" object inside it.
    dialogs.pause = &pause;
    clock.buttonPaused = &Child(s, pause, "Button_pause");
    dialogs.joyStick = &Child(s, controllers, "joyStick", false);
    dialogs.Btns = &Child(s, controllers, "Btns", false);
    dialogs.health = &Child(s, controllers, "health", false);

    // Active from the start, unlike joyStick, Btns and health.
    dialogs.map = &Root(s, "map");
    GameObject& minimap = Child(s, *dialogs.map, "minimap");
    GameObject& mask = Child(s, minimap, "mask");
    Child(s, mask, "frame");
    Child(s, mask, "arrow");
    Child(s, minimap, "border");
    dialogs.rodused = &Root(s, "rodused", false);

    dialogs.Player = &Root(s, "Player", false);
    // The first row spells out std::tuple and the braced rows take their type from it. Each tag
    // gets two points 10 apart: cells at x 0 and 10, police at 20 and 30.
    for (auto [name, tag, x] : {std::tuple{"cell0", "CellMate", 0.0f}, {"cell1", "CellMate", 10.0f},
                                 {"police0", "PolicePos", 20.0f}, {"police1", "PolicePos", 30.0f}}) {
        GameObject& p = Root(s, name);
        p.SetTag(tag);
        p.transform().SetPosition({x, 0, 20});
    }
}

inline void BuildPlainFrame(Scene& s) { Root(s, "Main Camera").SetTag("MainCamera"); }

// Puts a fake advertising SDK in place and forgets the glue's adverts of an earlier test.
inline void InstallFakeAdverts() {
    ads_testing::Calls().clear();
    KavrelDemoScript::interstitial.reset();
    KavrelDemoScript::bannerView.reset();
    AdvertSdk::Set(std::make_unique<ads_testing::FakeAdvertSdk>());
}

// A plain struct, so a test class can inherit it beside ::testing::Test. The adverts are faked
// before any scene is registered.
struct LevelFixture {
    Simulation sim;

    LevelFixture() {
        InstallFakeAdverts();
        Time::SetTimeScale(1);
        sim.AddScene(0, "MainMenu", &BuildPlainFrame);
        sim.AddScene(2, "LevelSelection", &BuildPlainFrame);
        // The level number is the scene index minus 2: scene 3 is "Level1" and scene 22 is
        // "Level20".
        for (int i = 3; i <= 22; ++i) sim.AddScene(i, "Level" + std::to_string(i - 2), &BuildLevelFrame);
        sim.AddScene(23, "Ending", &BuildPlainFrame);
        sim.AddScene(30, "Stray", &BuildLevelFrame);  // a level frame outside the story levels
    }
    // The destructor body runs before sim is destroyed, so the fake is removed while the
    // simulation still exists.
    ~LevelFixture() { AdvertSdk::Set(nullptr); }

    void Load(int scene) { sim.LoadScene(scene); }
    Ref<GameObject> mainCamera() { return GameObject::FindWithTag("MainCamera"); }
    // Neither lookup is checked, so a level frame must be loaded; the plain frames carry no
    // GameDialogs. The reference belongs to the current scene and must be fetched again after a
    // load.
    GameDialogs& dialogs() { return *mainCamera()->GetComponent<GameDialogs>(); }
    TimeController& clock() { return *mainCamera()->GetComponent<TimeController>(); }
    // Reads the object's own flag, so an object under a hidden parent can still count as shown.
    bool shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    int sceneIndex() { return SceneManager::activeSceneIndex(); }
    float volume() { return sim.engine().listenerVolume(); }
};

}  // namespace level_testing
