/*
 * Forwards load requests to the engine and reports on the current scene and the build order. With
 * no scene loaded, the index is -1 and the name is empty.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"

namespace engine {

void SceneManager::LoadScene(int buildIndex) { Engine::Get().RequestLoad(buildIndex); }
void SceneManager::LoadScene(std::string_view name) { Engine::Get().RequestLoad(name); }

int SceneManager::activeSceneIndex() {
    Scene* s = Engine::Get().scene();
    return s ? s->buildIndex() : -1;
}

std::string SceneManager::activeSceneName() {
    Scene* s = Engine::Get().scene();
    return s ? s->name() : std::string();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Get().buildOrder().size()); }

}  // namespace engine
