/*
 * Waits for a tap through the given camera once the failed flag is set, then clicks and loads the
 * scene that belongs to the tapped button. The two outcome flags are class-wide, and Start clears
 * them for each new level.
 */
#include "hero/PlayerHealthScript.h"

#include "core/BuildOrder.h"
#include "core/Tap.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace game {

using namespace engine;

void PlayerHealthScript::Start() {
    isGameOver = false;
    isGamecomplete = false;
    Engine::Get().SetListenerVolume(1);
}

void PlayerHealthScript::Update() {
    Enemies = GameObject::FindGameObjectsWithTag("Enemy");
    RaycastHit hit;
    // The flag is tested first, so Tap is not called while the level is still running, and `hit`
    // is read only after a successful tap.
    if (!isFailedGame || !Tap(Cam, hit)) return;
    GetComponent<AudioSource>()->PlayOneShot(buttonClick);
    AnswerTap(hit.gameObject());
}

void PlayerHealthScript::AnswerTap(const GameObject& tapped) {
    if (button_level == &tapped) {
        // Restored before the load, so that the next scene does not begin with a time scale left
        // over from this one.
        Time::SetTimeScale(1);
        SceneManager::LoadScene(scenes::kLevelSelection);
    }
    if (button_rest == &tapped) {
        Time::SetTimeScale(1);
        SceneManager::LoadScene(SceneManager::activeSceneIndex());
    }
    if (button_main == &tapped) {
        Time::SetTimeScale(1);
        SceneManager::LoadScene(scenes::kMainMenu);
    }
}

void PlayerHealthScript::HealthReduce() {}

void PlayerHealthScript::reflect(Reflection<PlayerHealthScript>& r) {
    r.field("isFailedGame", &PlayerHealthScript::isFailedGame);
    r.field("Cam", &PlayerHealthScript::Cam);
    r.field("buttonClick", &PlayerHealthScript::buttonClick);
    r.field("button_level", &PlayerHealthScript::button_level);
    r.field("button_rest", &PlayerHealthScript::button_rest);
    r.field("button_main", &PlayerHealthScript::button_main);
    r.field("Enemies", &PlayerHealthScript::Enemies);
    r.field("i", &PlayerHealthScript::i);
    r.method("HealthReduce", &PlayerHealthScript::HealthReduce);
}
REGISTER_COMPONENT(PlayerHealthScript)

}  // namespace game
