/*
 * Polls the shared cellmate flag each frame and, once it is up, trades the walking clip and script
 * for the running ones and switches on the member's melee component.
 */
#include "enemies/PoliceMan.h"

#include "core/ComponentByName.h"
#include "enemies/attacking2.h"
#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

void PoliceMan::Update() {
    if (attacking2::cellmate) JoinFight();
}

void PoliceMan::JoinFight() {
    SetBehaviourEnabled(gameObject(), "CharterScript1", false);
    Ref<Animation> clips = GetComponent<Animation>();
    clips->Stop("walk2");
    clips->CrossFade("run");
    if (showsRedlite_) redlite->SetActive(true);
    SetBehaviourEnabled(gameObject(), "CharterScript", true);
    switchOnMember_(gameObject());
    // Ends the polling, so the handover is not repeated while the flag stays up.
    SetEnabled(false);
}

}  // namespace game
