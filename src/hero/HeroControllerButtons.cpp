// The hero's fight buttons: each plays its move, locks the joystick's animations, turns the
// punches and kicks to a foe in reach and arms exactly the striking collider the move uses.
#include <string>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/Time.h"
#include "hero/HeroButtonTable.h"
#include "hero/HeroController.h"
#include "hero/HeroLevelRules.h"

namespace game {

using namespace engine;
using namespace hero_rules;

void HeroController::punchBtn() { PressButton("punchBtn"); }
void HeroController::punchBtn2() { PressButton("punchBtn2"); }
void HeroController::kickBtn() { PressButton("kickBtn"); }
void HeroController::kickBtn2() { PressButton("kickBtn2"); }
void HeroController::Rod() { PressButton("Rod"); }
void HeroController::WallBreak() { PressButton("WallBreak"); }
void HeroController::Key() { PressButton("Key"); }

void HeroController::PressButton(std::string_view operation) {
    const ButtonRow* row = nullptr;
    for (const ButtonRow& r : kButtons)
        if (r.operation == operation) row = &r;
    if (!row) {
        Debug::LogError("HeroController: no fight button \"" + std::string(operation) + "\"");
        return;
    }
    aniControl = true;
    aniControlPressTime = Time::time();
    moveLanded_ = false;
    aimedAt_ = {};
    animator()->Play(row->state);
    if (row->clearsReact) animator()->SetBool("isReact", false);
    if (row->turnsToFoes) aimedAt_ = TurnToFoesInReach();
    SetArmed(row->armed, true);
    for (Target t : row->disarmedAlways) SetArmed(t, false);
    const int scene = SceneManager::activeSceneIndex();
    for (const ScenedTarget& t : row->disarmedByScene)
        if (t.scenes.Has(scene)) SetArmed(t.target, false);
    if (row->turnsToFoes) Resolve(row->armed)->GetComponent<AudioSource>()->PlayOneShot(punchsound);
}

// The last foe in reach, in list order, wins; the police count in scenes 3..22. Once the cellmate
// has been struck, a policeman near enough to mean goes first: the cellmate is not hit by mistake.
Ref<GameObject> HeroController::TurnToFoesInReach() {
    const int scene = SceneManager::activeSceneIndex();
    if (isRoommateHit && kCellmateScenes.Has(scene))
        if (Ref<GameObject> guard = LastFoeWithin(policemen, kGuardBeforeCellmateReach)) return guard;
    Ref<GameObject> turnedTo = LastFoeWithin(enemies, 1.0f);
    if (kPoliceScenes.Has(scene))
        if (Ref<GameObject> policeman = LastFoeWithin(policemen, 1.0f)) turnedTo = policeman;
    return turnedTo;
}

// Turns to each foe within `reaches` times his reach in turn; the last one stays turned to.
Ref<GameObject> HeroController::LastFoeWithin(const std::vector<Ref<GameObject>>& foes, float reaches) {
    Ref<GameObject> turnedTo;
    for (const Ref<GameObject>& foe : foes) {
        const glm::vec3 at = foe->transform().position();
        if (glm::distance(at, transform().position()) > reaches * foe->GetComponent<NavMeshAgent>()->stoppingDistance) continue;
        transform().LookAt(at);
        turnedTo = foe;
    }
    return turnedTo;
}

void HeroController::SetArmed(Target target, bool armed) {
    Resolve(target)->GetComponent<CapsuleCollider>()->SetEnabled(armed);
}

}  // namespace game
