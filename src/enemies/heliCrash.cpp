#include "enemies/heliCrash.h"

#include "engine/Time.h"

#include "level/GameDialogs.h"

namespace game {

using namespace engine;

// Every touch starts another "Dai_Fail"; the first to finish stops the game's time, which holds
// the later ones while the failure dialog shows.
void heliCrash::OnControllerColliderHit(const ControllerColliderHit& hit) {
    if (!hit.gameObject().CompareTag("crash") || SceneManager::activeSceneIndex() != kCrashScene) return;
    fighter->SetActive(false);
    StartSequence("Dai_Fail");
}

Sequence heliCrash::Dai_Fail() {
    co_await Wait(1.0);
    Time::SetTimeScale(0);
    GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>()->Dia_Failed();
}

void heliCrash::reflect(Reflection<heliCrash>& r) {
    r.field("fighter", &heliCrash::fighter);
    r.sequence("Dai_Fail", &heliCrash::Dai_Fail);
}
REGISTER_COMPONENT(heliCrash)

}  // namespace game
