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
#include "hero/SmoothFollow.h"
#include "level/LevelTips.h"

namespace game {

using namespace engine;
using namespace hero_rules;

namespace {
constexpr double kSwingSeconds = 0.9;  // a punch or kick has landed by then, if it lands
}  // namespace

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
    shortSwingCheck_ = row->turnsToFoes && !aimedAt_ ? Time::time() + kSwingSeconds : -1.0;
    SetArmed(row->armed, true);
    for (Target t : row->disarmedAlways) SetArmed(t, false);
    const int scene = SceneManager::activeSceneIndex();
    for (const ScenedTarget& t : row->disarmedByScene)
        if (t.scenes.Has(scene)) SetArmed(t.target, false);
    if (row->turnsToFoes) Resolve(row->armed)->GetComponent<AudioSource>()->PlayOneShot(punchsound);
}

// A policeman in reach goes before an enemy in scenes 3..22; once the cellmate has been struck, a
// policeman near enough to mean goes first, so the cellmate is not hit by mistake.
Ref<GameObject> HeroController::TurnToFoesInReach() {
    const int scene = SceneManager::activeSceneIndex();
    Ref<GameObject> foe;
    if (isRoommateHit && kCellmateScenes.Has(scene)) foe = FoeToTurnTo(policemen, kGuardBeforeCellmateReach);
    if (!foe && kPoliceScenes.Has(scene)) foe = FoeToTurnTo(policemen, 1.0f);
    if (!foe) foe = FoeToTurnTo(enemies, 1.0f);
    if (foe) {
        SmoothFollow::HoldHeading();  // a blow's turn: the view keeps its heading
        transform().LookAt(foe->transform().position());
    }
    return foe;
}

// Of the foes within `reaches` times their stopping distance, one ahead of the hero, else the
// nearest; behind him too, so that a keyboard player need not turn by hand.
Ref<GameObject> HeroController::FoeToTurnTo(const std::vector<Ref<GameObject>>& foes, float reaches) const {
    constexpr float kAheadCosine = 0.7f;  // within about 45 degrees of straight ahead
    Ref<GameObject> best;
    float bestScore = 0.0f;
    for (const Ref<GameObject>& foe : foes) {
        glm::vec3 to = foe->transform().position() - transform().position();
        to.y = 0.0f;
        const float distance = glm::length(to);
        if (distance > reaches * foe->GetComponent<NavMeshAgent>()->stoppingDistance) continue;
        const bool ahead = distance < 1e-3f || glm::dot(to / distance, transform().forward()) > kAheadCosine;
        const float score = distance + (ahead ? 0.0f : 100.0f);
        if (best && score > bestScore) continue;  // a tie goes to the later one, as the lists come
        best = foe;
        bestScore = score;
    }
    return best;
}

// A blow that falls short of a foe a step or two away reads as a dead key: the tip says why.
void HeroController::TellAShortSwing() {
    constexpr float kNear = 4.5f;
    if (shortSwingCheck_ < 0.0 || Time::time() < shortSwingCheck_) return;
    shortSwingCheck_ = -1.0;
    if (moveLanded_) return;
    for (const std::vector<Ref<GameObject>>* foes : {&enemies, &policemen})
        for (const Ref<GameObject>& foe : *foes) {
            glm::vec3 to = foe->transform().position() - transform().position();
            to.y = 0.0f;
            if (!foe->activeInHierarchy() || glm::length(to) > kNear) continue;
            LevelTips::Tell("Too far to land it: walk right up to him, then strike");
            return;
        }
}

void HeroController::SetArmed(Target target, bool armed) {
    Resolve(target)->GetComponent<CapsuleCollider>()->SetEnabled(armed);
}

}  // namespace game
