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
#include "engine/ads/Adverts.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/scene/SceneFile.h"
#include "level/GameDialogs.h"
#include "level/TimeController.h"

namespace level_testing {

using namespace engine;
using namespace game;

// The level frame of the game's scene files.
inline SceneBuilder LevelFrame() { return SceneFromFile("assets/scenes/LevelFrame.json"); }

inline void BuildPlainFrame(Scene& s) { s.CreateObject("Main Camera").SetTag("MainCamera"); }

// Forgets the glue's adverts of an earlier test and puts a test provider in place whose loads
// stay pending until the test finishes them.
inline TestAdProvider& InstallTestAdverts() {
    KavrelDemoScript::interstitial.reset();
    KavrelDemoScript::bannerView.reset();
    auto& provider = Adverts::Find()->UseProvider(std::make_unique<TestAdProvider>());
    provider.outcome = AdOutcome::StayLoading;
    return provider;
}

struct LevelFixture {
    Simulation sim;
    TestAdProvider& adverts = InstallTestAdverts();

    LevelFixture() {
        Time::SetTimeScale(1);
        sim.AddScene(0, "MainMenu", &BuildPlainFrame);
        sim.AddScene(2, "LevelSelection", &BuildPlainFrame);
        for (int i = 3; i <= 22; ++i) sim.AddScene(i, "Level" + std::to_string(i - 2), LevelFrame());
        sim.AddScene(23, "Ending", &BuildPlainFrame);
        sim.AddScene(30, "Stray", LevelFrame());  // a level frame outside the story levels
    }
    ~LevelFixture() {
        KavrelDemoScript::interstitial.reset();
        KavrelDemoScript::bannerView.reset();
    }

    void Load(int scene) { sim.LoadScene(scene); }
    Ref<GameObject> mainCamera() { return GameObject::FindWithTag("MainCamera"); }
    GameDialogs& dialogs() { return *mainCamera()->GetComponent<GameDialogs>(); }
    TimeController& clock() { return *mainCamera()->GetComponent<TimeController>(); }
    bool shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    int sceneIndex() { return SceneManager::activeSceneIndex(); }
    float volume() { return sim.engine().listenerVolume(); }
};

}  // namespace level_testing
