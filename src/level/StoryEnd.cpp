/*
 * Closes a story dialogue; the text must have a parent, and the MainCamera object must carry a
 * GameDialogs.
 */
#include "level/StoryEnd.h"

#include "engine/Engine.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

void EndStory(TextMesh& missionTextMesh) {
    Ref<Transform> parent = missionTextMesh.transform().parent();
    parent->gameObject().SetActive(false);
    GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>()->Dia_Success();
}

}  // namespace game
