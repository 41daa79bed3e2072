/*
 * Runs a menu of level buttons whose scenes follow one another in the scene order. Start reads the
 * saved count into levelOpen and prepares the exit dialog's object. Update then handles the back
 * key, opens buttons up to that count and plays the click sound for a tap that hits a collider.
 * The button handlers, registered by name in reflect, go through PlayLevel, which turns the
 * button's index into a scene number.
 */
#include "menus/LevelSelection1.h"

#include <algorithm>
#include <string>

#include "core/ExitDialog.h"
#include "core/SavedKeys.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/MenuTap.h"

namespace game {

using namespace engine;

namespace {
// Button i loads scene i + 3: button0 loads scene 3 and button19 scene 22. Reordering the scenes
// means changing this too.
constexpr int kFirstStoryScene = 3;
}

void LevelSelection1::Start() {
    levelOpen = SavedProgress::NormaliseLevelOpen();
    ExitDialog::Create(exitClass, exitClassObject);
}

void LevelSelection1::Update() {
    if (ExitDialog::BackKeyReleased()) backbuttton();
    OpenLevelButtons();
    if (MenuTap::Hit(Camera::main(), hit)) MenuTap::PlayOnce(*this, bsound);
}

// Opens the first `levelOpen` buttons. A stored value beyond the buttons there are (a damaged or
// edited store) opens them all.
void LevelSelection1::OpenLevelButtons() {
    // The negative check must come before the cast, because -1 as a size_t is huge and would open
    // the whole list. With 20 buttons, -1 opens none, 7 opens seven and 50 opens 20.
    const std::size_t open = std::min(static_cast<std::size_t>(std::max(levelOpen, 0)), levels.size());
    for (std::size_t i = 0; i < open; ++i) {
        levels[i]->GetComponent<Button>()->interactable = true;
        // Child 0 is hidden whatever it is, so the lock has to stay the first child in the scene.
        lockicon = &levels[i]->transform().GetChild(0)->gameObject();
        lockicon->SetActive(false);
    }
}

void LevelSelection1::PlayLevel(std::size_t i) {
    loading->SetActive(true);
    backBtn->SetActive(false);
    // An index past the end of the list throws here, before any scene is loaded.
    MenuTap::Element(levels, i, "LevelSelection1.levels").GetComponent<Image>()->SetEnabled(false);
    SceneManager::LoadScene(kFirstStoryScene + static_cast<int>(i));
}

// Relative to the scene order: from scene 5 this loads scene 3.
void LevelSelection1::backbuttton() { SceneManager::LoadScene(SceneManager::activeSceneIndex() - 2); }

// The number is pasted into the method name and also passed as the index, so button7 calls
// PlayLevel(7).
#define LEVEL_BUTTON(n) \
    void LevelSelection1::button##n() { PlayLevel(n); }
LEVEL_BUTTON(0) LEVEL_BUTTON(1) LEVEL_BUTTON(2) LEVEL_BUTTON(3) LEVEL_BUTTON(4) LEVEL_BUTTON(5) LEVEL_BUTTON(6)
LEVEL_BUTTON(7) LEVEL_BUTTON(8) LEVEL_BUTTON(9) LEVEL_BUTTON(10) LEVEL_BUTTON(11) LEVEL_BUTTON(12) LEVEL_BUTTON(13)
LEVEL_BUTTON(14) LEVEL_BUTTON(15) LEVEL_BUTTON(16) LEVEL_BUTTON(17) LEVEL_BUTTON(18) LEVEL_BUTTON(19)
#undef LEVEL_BUTTON

void LevelSelection1::reflect(Reflection<LevelSelection1>& r) {
    r.field("backBtn", &LevelSelection1::backBtn);
    r.field("loading", &LevelSelection1::loading);
    r.field("levels", &LevelSelection1::levels);
    r.field("lockicon", &LevelSelection1::lockicon);
    r.field("left", &LevelSelection1::left);
    r.field("rite", &LevelSelection1::rite);
    r.field("levelOpen", &LevelSelection1::levelOpen);
    r.field("bsound", &LevelSelection1::bsound);
    void (LevelSelection1::*const buttons[])() = {
        &LevelSelection1::button0,  &LevelSelection1::button1,  &LevelSelection1::button2,  &LevelSelection1::button3,
        &LevelSelection1::button4,  &LevelSelection1::button5,  &LevelSelection1::button6,  &LevelSelection1::button7,
        &LevelSelection1::button8,  &LevelSelection1::button9,  &LevelSelection1::button10, &LevelSelection1::button11,
        &LevelSelection1::button12, &LevelSelection1::button13, &LevelSelection1::button14, &LevelSelection1::button15,
        &LevelSelection1::button16, &LevelSelection1::button17, &LevelSelection1::button18, &LevelSelection1::button19};
    // Position i is registered as "button" plus i, so the array must stay in numeric order and
    // hold as many entries as this loop counts.
    for (int i = 0; i < 20; ++i) r.method("button" + std::to_string(i), buttons[i]);
    r.method("backbuttton", &LevelSelection1::backbuttton);
}
REGISTER_COMPONENT(LevelSelection1)

}  // namespace game
