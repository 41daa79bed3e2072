/*
 * Turns a hit on the landing pad into the switch from flying to sniping: the heading is set first,
 * then the flight controls give way to the sniper objects. The fields of the base ray are
 * registered through reflectRay, with this class's own added after them.
 */
#include "hero/bottomRaycast.h"

#include "engine/Time.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

void bottomRaycast::OnOtherHit(GameObject& touched) {
    if (!touched.CompareTag("heliPad")) return;
    touched.SetTag("done");
    // Takes the rotation alone; the helicopter keeps the position it had on touching the pad.
    heli->transform().SetRotation(directioncube->transform().rotation());
    sniperUI->SetActive(true);
    joy1->SetActive(false);
    joy2->SetActive(false);
    btn_heli->SetActive(false);
    sniper->SetActive(true);
}

// Nothing in the game starts it.
Sequence bottomRaycast::Dai_Fail() {
    co_await Wait(1);
    // Dia_Failed does not stop time itself, so it is stopped here.
    Time::SetTimeScale(0);
    GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>()->Dia_Failed();
}

void bottomRaycast::reflect(Reflection<bottomRaycast>& r) {
    reflectRay(r);
    r.field("sniper", &bottomRaycast::sniper);
    r.field("sniperUI", &bottomRaycast::sniperUI);
    r.field("joy1", &bottomRaycast::joy1);
    r.field("joy2", &bottomRaycast::joy2);
    r.field("btn_heli", &bottomRaycast::btn_heli);
    r.field("directioncube", &bottomRaycast::directioncube);
    r.sequence("Dai_Fail", &bottomRaycast::Dai_Fail);
}
REGISTER_COMPONENT(bottomRaycast)

}  // namespace game
