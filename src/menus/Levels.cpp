/*
 * Opens the unlocked entries once in Start, by enabling their colliders and hiding their locks,
 * then lets Update turn a tap into a scene load. Locked entries are never tested in Update: they
 * are kept out by colliders that the scene leaves disabled.
 */
#include "menus/Levels.h"

#include <algorithm>

#include "core/ExitDialog.h"
#include "core/SavedKeys.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "menus/MenuTap.h"

namespace game {

using namespace engine;

void Levels::Start() {
    ExitDialog::Create(exitClass, exitClassObject);
    unlockedLevels = SavedProgress::NormaliseLevels();
    // A stored count beyond the entries there are opens them all.
    const std::size_t open = std::min(static_cast<std::size_t>(std::max(unlockedLevels, 0)), levels.size());
    for (std::size_t i = 0; i < open; ++i) {
        levels[i]->GetComponent<BoxCollider>()->SetEnabled(true);
        // The lists are matched by index; if locked is shorter than the open part of levels, this
        // throws a missing reference.
        MenuTap::Element(locked, i, "Levels.locked").SetActive(false);
    }
}

void Levels::Update() {
    if (MenuTap::Hit(Camera::main(), hit)) {
        MenuTap::PlayOnce(*this, buttonsound);
        if (MenuTap::Is(hit, buttonBack)) {
            SceneManager::LoadScene(SceneManager::activeSceneIndex() - 1);
        } else {
            loading->SetActive(true);
            // Whatever was hit besides the back button counts as a level, and its object name is
            // the scene name, so renaming an entry changes what it loads.
            SceneManager::LoadScene(hit.gameObject().name());
        }
    }
    ExitDialog::ShowOnBackKey(exitClassObject);
}

void Levels::reflect(Reflection<Levels>& r) {
    r.field("levels", &Levels::levels);
    r.field("locked", &Levels::locked);
    r.field("unlockedLevels", &Levels::unlockedLevels);
    r.field("loading", &Levels::loading);
    r.field("buttonsound", &Levels::buttonsound);
    r.field("buttonBack", &Levels::buttonBack);
}
REGISTER_COMPONENT(Levels)

}  // namespace game
