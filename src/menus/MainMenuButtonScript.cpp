/*
 * Handles the main menu's three buttons through ray-cast taps. Start resets the time scale and
 * sets up adverts and the exit dialog; Update sends a tap to Press, which greys the button and
 * starts a timed sequence to restore it, then runs that button's action.
 */
#include "menus/MainMenuButtonScript.h"

#include "ads/AdNetwork.h"
#include "ads/KavrelDemoScript.h"
#include "core/ExitDialog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/MenuTap.h"

namespace game {

using namespace engine;

void MainMenuButtonScript::Start() {
    cam = GetComponent<Camera>();
    Time::SetTimeScale(1);
    // The SDK is initialised before the banner and interstitial are requested from it.
    KavrelDemoScript::InitializeSdk();
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::RequestInterstitial();
    ExitDialog::Create(exitClass, exitClassObject);
}

void MainMenuButtonScript::Update() {
    ExitDialog::ShowOnBackKey(exitClassObject);
    // The back key is checked above this return so that it also works on frames without a tap.
    if (!MenuTap::Hit(cam, hit)) return;
    if (MenuTap::Is(hit, playButton)) {
        Press(playButton);
        StartSequence("LoadLevelSelection");
    }
    if (MenuTap::Is(hit, moreButton)) {
        Press(moreButton);
        AdNetwork::moreAppsLink();
    }
    // Despite its name, this button sends feedback; the exit dialog comes from the back key.
    if (MenuTap::Is(hit, exitButton)) {
        Press(exitButton);
        AdNetwork::SendFeedbackMail();
    }
}

void MainMenuButtonScript::Press(const Ref<GameObject>& button) {
    button->GetComponent<SpriteRenderer>()->color = Color::grey;
    StartSequence("ButtonUp", Value(button));
}

Sequence MainMenuButtonScript::ButtonUp(Ref<GameObject> button) {
    co_await Wait(0.2);
    button->GetComponent<SpriteRenderer>()->color = Color::white;
}

Sequence MainMenuButtonScript::LoadLevelSelection() {
    // Longer than ButtonUp's 0.2 s, so the play button turns white again before the scene changes.
    co_await Wait(0.5);
    SceneManager::LoadScene(SceneManager::activeSceneIndex() + 2);
}

void MainMenuButtonScript::reflect(Reflection<MainMenuButtonScript>& r) {
    r.field("playButton", &MainMenuButtonScript::playButton);
    r.field("moreButton", &MainMenuButtonScript::moreButton);
    r.field("exitButton", &MainMenuButtonScript::exitButton);
    r.field("cam", &MainMenuButtonScript::cam);
    // StartSequence is given these names as strings, so they must match exactly.
    r.sequence("ButtonUp", &MainMenuButtonScript::ButtonUp);
    r.sequence("LoadLevelSelection", &MainMenuButtonScript::LoadLevelSelection);
}
REGISTER_COMPONENT(MainMenuButtonScript)

}  // namespace game
