/*
 * Hands a button press to the scene manager; a name that is set wins, so an index left beside it
 * has no effect.
 */
#include "menus/SceneLink.h"

namespace game {

using namespace engine;

void SceneLink::Load() {
    if (!sceneName.empty()) SceneManager::LoadScene(sceneName);
    else SceneManager::LoadScene(sceneIndex);
}

void SceneLink::reflect(Reflection<SceneLink>& r) {
    r.field("sceneIndex", &SceneLink::sceneIndex);
    r.field("sceneName", &SceneLink::sceneName);
    r.method("Load", &SceneLink::Load);
}

REGISTER_COMPONENT(SceneLink)

}  // namespace game
