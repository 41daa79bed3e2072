/*
 * Drives a menu of level pictures by comparing the tapped object with the pictures, the dialog's
 * close button and the back button in turn. Start reads the unlocked count that CheckLevel later
 * tests. CheckLevel either loads a level or opens the locked dialog and sets
 * IsShowLevelLockDialogue; while that flag is set, pictures and the back button ignore taps, until
 * the close button clears it.
 */
#include "menus/LevelSelectionSceneScript.h"

#include <algorithm>

#include "core/SavedKeys.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "menus/MenuTap.h"

namespace game {

using namespace engine;

namespace {
constexpr int kScenesBeforeLevels = 2;  // "levels" N loads scene N + 2
}

void LevelSelectionSceneScript::Start() {
    unlockedLevels = SavedProgress::NormaliseLevels();
    // With 3 unlocked, locks 3 and up are shown and locks 0 to 2 keep the state the scene gave
    // them. A negative count shows them all; a count past the end shows none.
    for (std::size_t i = static_cast<std::size_t>(std::max(unlockedLevels, 0)); i < Locks.size(); ++i)
        Locks[i]->SetActive(true);
}

void LevelSelectionSceneScript::Update() {
    if (!MenuTap::Hit(Camera::main(), hit)) return;
    for (std::size_t i = 0; i < LevelPictures.size(); ++i)
        if (MenuTap::Is(hit, LevelPictures[i]) && !IsShowLevelLockDialogue) CheckLevel(static_cast<int>(i));
    if (&hit.gameObject() == &DialogueCloseButton()) {
        sound_click();
        IsShowLevelLockDialogue = false;
        DialogueCloseButton().SetActive(false);
        levelLockedDialogue->SetActive(false);
    }
    if (MenuTap::Is(hit, Backbutton) && !IsShowLevelLockDialogue) {
        sound_click();
        SceneManager::LoadScene(SceneManager::activeSceneIndex() - 1);
    }
}

void LevelSelectionSceneScript::CheckLevel(int picture) {
    sound_click();
    // Pictures count from 0, so with 3 unlocked, pictures 0, 1 and 2 pass and picture 3 opens the
    // dialog.
    if (picture < unlockedLevels) {
        SavedProgress::Flush();
        loading->SetActive(true);
        // The scene follows from the saved value, not from the picture tapped: with 3 saved,
        // picture 0 and picture 2 both load scene 5.
        SceneManager::LoadScene(SavedProgress::Get(SavedKeys::levels) + kScenesBeforeLevels);
    } else {
        levelLockedDialogue->SetActive(true);
        DialogueCloseButton().SetActive(true);
        IsShowLevelLockDialogue = true;
    }
}

GameObject& LevelSelectionSceneScript::DialogueCloseButton() const {
    return levelLockedDialogue->transform().GetChild(0)->gameObject();
}

void LevelSelectionSceneScript::sound_click() { MenuTap::PlayOnce(*this, sound_touch); }

void LevelSelectionSceneScript::reflect(Reflection<LevelSelectionSceneScript>& r) {
    r.field("sound_touch", &LevelSelectionSceneScript::sound_touch);
    r.field("LevelPictures", &LevelSelectionSceneScript::LevelPictures);
    r.field("levelLockedDialogue", &LevelSelectionSceneScript::levelLockedDialogue);
    r.field("Locks", &LevelSelectionSceneScript::Locks);
    r.field("Backbutton", &LevelSelectionSceneScript::Backbutton);
    r.field("loading", &LevelSelectionSceneScript::loading);
    r.field("unlockedLevels", &LevelSelectionSceneScript::unlockedLevels);
    r.field("IsShowLevelLockDialogue", &LevelSelectionSceneScript::IsShowLevelLockDialogue);
    r.method("sound_click", &LevelSelectionSceneScript::sound_click);
}
REGISTER_COMPONENT(LevelSelectionSceneScript)

}  // namespace game
