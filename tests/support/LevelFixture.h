#pragma once
// The level frame of the game's scene files as every story level (3 to 22) of a game with no other
// scenes but plain frames at 0, 2 and 23: the object tagged "MainCamera" with the dialogs, the
// countdown and both wave spawners, the dialogs, the mission dialog with "play", the minimap, the
// controls (hidden until "play") and spawn points.
#include <string>

#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawner2.h"
#include "engine/Simulation.h"
#include "engine/scene/SceneFile.h"
#include "level/GameDialogs.h"
#include "level/TimeController.h"
#include "support/Game.h"

namespace level_testing {

using namespace engine;
using namespace game;

// The level frame of the game's scene files.
inline SceneBuilder LevelFrame() { return SceneFromFile("assets/scenes/LevelFrame.json"); }

inline void BuildPlainFrame(Scene& s) { s.CreateObject("Main Camera").SetTag("MainCamera"); }

struct LevelFixture : testkit::Game {
    LevelFixture() : Game(testkit::GameDesc{.shippedScenes = false}) {
        sim.AddScene(0, "MainMenu", &BuildPlainFrame);
        sim.AddScene(2, "LevelSelection", &BuildPlainFrame);
        for (int i = 3; i <= 22; ++i) sim.AddScene(i, "Level" + std::to_string(i - 2), LevelFrame());
        sim.AddScene(23, "Ending", &BuildPlainFrame);
        sim.AddScene(30, "Stray", LevelFrame());  // a level frame outside the story levels
    }

    Ref<GameObject> mainCamera() { return GameObject::FindWithTag("MainCamera"); }
    GameDialogs& dialogs() { return *mainCamera()->GetComponent<GameDialogs>(); }
    TimeController& clock() { return *mainCamera()->GetComponent<TimeController>(); }
    bool shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    float volume() { return sim.engine().listenerVolume(); }
};

}  // namespace level_testing
