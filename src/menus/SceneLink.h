#pragma once
// A button's way to another scene: `Load` (bound to the button in the scene) loads the scene named
// `sceneName`, or the scene at `sceneIndex` when no name is set.
#include <string>

#include "engine/Engine.h"

namespace game {

class SceneLink : public engine::Behaviour {
public:
    int sceneIndex = -1;
    std::string sceneName;

    void Load();

    static void reflect(engine::Reflection<SceneLink>& r);
};

}  // namespace game
