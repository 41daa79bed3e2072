/*
 * Runs the hero's frame, his damage and death, and the timed sequences that end a level. Update
 * refreshes the foe lists and then gives each foe a turn in StrikeHero, which fills the damage
 * meter kept by herohealth on the main camera and applies the activation rules for that foe. The
 * name in ending_ ties the endings together: StartEnding sets it, OnEnable restarts the sequence
 * after the hero was hidden, and the sequence clears it just before its dialog shows and time
 * stops.
 */
#include "hero/HeroController.h"

#include <string>

#include <glm/geometric.hpp>

#include "combat/HitFlash.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "hero/HeroLevelRules.h"
#include "hero/herohealth.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;
using namespace hero_rules;

namespace {
// The lifecount at which the hero dies. At a rate of 5 per second, for example, one attacker in
// reach needs 10 seconds and two need 5.
constexpr float kFullMeter = 50.0f;

// The result is used unchecked, so a level with this hero needs an object tagged "MainCamera" that
// carries both GameDialogs and herohealth.
GameDialogs& LevelDialogs() { return *GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>(); }
herohealth& LevelHealth() { return *GameObject::FindWithTag("MainCamera")->GetComponent<herohealth>(); }

// The first row for this kind of attacker decides, with its rate for the active scene; a kind
// without a row does no damage.
float RateOf(std::string_view attacker) {
    for (const DamageRate& row : kDamage)
        if (row.attacker == attacker) return row.RateIn(SceneManager::activeSceneIndex());
    return 0.0f;
}
}  // namespace

// The class-wide statics outlive a scene, so each level has to put them back here. Otherwise kills
// and picked tools from the level before would count in this one.
void HeroController::Start() {
    lifeenemylevel4 = 3;
    isRoommateHit = isRodpicked = isWallBreaked = false;
    KilledEnemyCount = 0;
    wallbreakcount = 0;
    aniControl = false;
    aniControlPressTime = 0;
    isDoorCut = isCashPicked = isDoorOpened = false;
    isHammerPicked = false;
    levelCompleted_ = false;
    ending_ = {};
}

// The ending starts over from its first wait, not from where it was cut off. In normal play
// ending_ is empty and nothing happens.
void HeroController::OnEnable() {
    if (!ending_.empty()) StartSequence(ending_);
}

// Only a view of the name is kept, so pass text that outlives the ending, such as a literal.
void HeroController::StartEnding(std::string_view sequence) {
    ending_ = sequence;
    StartSequence(sequence);
}

void HeroController::Update() {
    ApplyRules(kReveal, nullptr);
    EndCellmateReel();
    ShowKills();
    FindFoes();
    TellAShortSwing();
    for (const Ref<GameObject>& enemy : enemies) StrikeHero(*enemy, "Enemy");
    // FindFoes leaves policemen as it was outside these scenes, so the same test here keeps the
    // loop off a list that was not refreshed.
    if (kPoliceScenes.Has(SceneManager::activeSceneIndex()))
        for (const Ref<GameObject>& policeman : policemen) StrikeHero(*policeman, "PoliceMan");
}

void HeroController::ShowKills() { KilledEnemies->text = std::to_string(KilledEnemyCount); }

void HeroController::FindFoes() {
    enemies = GameObject::FindGameObjectsWithTag("Enemy");
    if (kPoliceScenes.Has(SceneManager::activeSceneIndex())) policemen = GameObject::FindGameObjectsWithTag("PoliceMan");
}

// One attacker's turn: damage when it attacks within reach, the hero's death once the meter is
// full, then the level's activation rule for it.
void HeroController::StrikeHero(GameObject& attacker, std::string_view kind) {
    const float distance = glm::distance(attacker.transform().position(), transform().position());
    const bool attacking = attacker.GetComponent<Animator>()->currentStateName() == "Attack";
    // Reach is the foe's own stopping distance, so each foe can have a different one.
    if (distance <= attacker.GetComponent<NavMeshAgent>()->stoppingDistance && attacking) {
        animator()->SetBool("isReact", true);
        HitFlash::On(gameObject());
        // Scaled by frame time, so the damage does not depend on the frame rate: a rate of 10 over
        // a 0.02 s frame adds 0.2.
        LevelHealth().lifecount += Time::deltaTime() * RateOf(kind);
        // Each attacking frame makes a new copy that lives for about one frame, so the copies do
        // not pile up during a long attack.
        Bleed(*bloodparticles, transform(), Time::deltaTime());
        // The attacker's second child must exist and carry an audio source; neither is checked.
        attacker.transform().GetChild(1)->gameObject().GetComponent<AudioSource>()->SetEnabled(true);
        animator()->SetBool("isIdle", false);
        attacker.GetComponent<Animator>()->SetBool("isRun", false);
    }
    // Tested after this foe's damage, so the blow that fills the meter can kill in the same turn.
    // Distance is not asked again: with a full meter, a foe attacking out of reach counts too.
    if (LevelHealth().lifecount >= kFullMeter && attacking && herohealth::lifeEnd) Die(attacker);
    // Runs on every foe's turn, whether or not it struck.
    ApplyRules(kActivation, &attacker);
}

void HeroController::Die(GameObject& attacker) {
    // From here on, a search for the hero's former tag no longer finds him.
    gameObject().SetTag("playerdead");
    Animator& hero = *animator();
    hero.SetBool("isDead", true);
    hero.SetBool("isReact", false);
    hero.SetBool("isIdle", false);
    GetComponent<CapsuleCollider>()->SetEnabled(false);
    GetComponent<CharacterController>()->SetEnabled(false);
    Animator& foe = *attacker.GetComponent<Animator>();
    // Idle is forced at once, and the flags are cleared so that they do not lead the foe back into
    // attacking or moving.
    foe.Play("Idle");
    foe.SetBool("isAttack", false);
    foe.SetBool("isRun", false);
    foe.SetBool("isWalk", false);
}

// A copy of a blood effect one unit above `at`, with its rotation, gone after `lifetime`.
void HeroController::Bleed(const GameObject& prefab, const Transform& at, double lifetime) {
    Ref<GameObject> copy = Instantiate(prefab, at.position() + glm::vec3(0, 1, 0), at.rotation());
    Destroy(copy, lifetime);
}

// Searches upwards, since the animator may sit on an ancestor of this object.
Ref<Animator> HeroController::animator() const { return GetComponentInParent<Animator>(); }

Sequence HeroController::LevelComplete() {
    co_await Wait(0.01);
    btns->SetActive(false);
    joysticks->SetActive(false);
    pasuebtn->SetActive(false);
    co_await Wait(2);
    // Cleared before the dialog, or hiding and showing the hero later would make OnEnable run the
    // whole ending again.
    ending_ = {};
    LevelDialogs().Dia_Success();
    Time::SetTimeScale(0);
}

// Follows the course of LevelComplete, but waits one second longer and shows the death message
// along with its dialog.
Sequence HeroController::LevelFail() {
    co_await Wait(0.01);
    btns->SetActive(false);
    joysticks->SetActive(false);
    pasuebtn->SetActive(false);
    co_await Wait(3);
    ending_ = {};
    deathmessage->SetActive(true);
    LevelDialogs().Dia_Failed();
    Time::SetTimeScale(0);
}

// Hides both messages, whichever is up. Unlike the endings it is not noted in ending_, so OnEnable
// does not restart it.
Sequence HeroController::messgeoff() {
    co_await Wait(3);
    arresteddialouge->SetActive(false);
    deathmessage->SetActive(false);
}

Sequence HeroController::messgaeforenemies() {
    co_await Wait(2);
    arresteddialouge->SetActive(false);
    deathmessage->SetActive(false);
}

// A reel due to end at 12.5 lasts through 12.4 and ends in the first frame at or after 12.5.
// Emptying the reference then makes this a no-op until the next reel.
void HeroController::EndCellmateReel() {
    if (!reelingCellmate_ || Time::time() < reelEnds_) return;
    Animator& a = *reelingCellmate_->GetComponent<Animator>();
    a.SetBool("isIdle", true);
    a.SetBool("isReact", false);
    reelingCellmate_ = {};
}

void HeroController::reflect(Reflection<HeroController>& r) {
    r.field("enemies", &HeroController::enemies);
    r.field("policemen", &HeroController::policemen);
    r.field("rightpunch", &HeroController::rightpunch);
    r.field("leftpunch", &HeroController::leftpunch);
    r.field("rightkick", &HeroController::rightkick);
    r.field("leftkick", &HeroController::leftkick);
    r.field("rodused", &HeroController::rodused);
    r.field("hammerused", &HeroController::hammerused);
    r.field("keyused", &HeroController::keyused);
    r.field("KilledEnemies", &HeroController::KilledEnemies);
    r.field("punchsound", &HeroController::punchsound);
    r.field("hitsound", &HeroController::hitsound);
    r.field("cashcollection", &HeroController::cashcollection);
    r.field("wallbreaksound", &HeroController::wallbreaksound);
    r.field("cuttingsoound", &HeroController::cuttingsoound);
    r.field("dooropensound", &HeroController::dooropensound);
    r.field("btns", &HeroController::btns);
    r.field("pasuebtn", &HeroController::pasuebtn);
    r.field("joysticks", &HeroController::joysticks);
    r.field("map", &HeroController::map);
    r.field("bloodparticles", &HeroController::bloodparticles);
    r.field("arresteddialouge", &HeroController::arresteddialouge);
    r.field("deathmessage", &HeroController::deathmessage);
    r.field("door", &HeroController::door);
    r.field("newmaindoor", &HeroController::newmaindoor);
    r.field("loc", &HeroController::loc);
    r.field("rod", &HeroController::rod);
    r.field("hammer", &HeroController::hammer);
    r.field("wallbreak", &HeroController::wallbreak);
    r.field("notes", &HeroController::notes);
    r.field("spotlightred", &HeroController::spotlightred);
    r.field("newmaterial", &HeroController::newmaterial);
    r.field("keymaterial", &HeroController::keymaterial);
    r.field("sparks", &HeroController::sparks);
    r.field("sparkspos", &HeroController::sparkspos);
    // Start sets this to 0, so a value given through the field does not last past it.
    r.field("wallbreakcount", &HeroController::wallbreakcount);
    // These names match the operations in kButtons; keep the two alike when renaming.
    r.method("punchBtn", &HeroController::punchBtn);
    r.method("punchBtn2", &HeroController::punchBtn2);
    r.method("kickBtn", &HeroController::kickBtn);
    r.method("kickBtn2", &HeroController::kickBtn2);
    r.method("Rod", &HeroController::Rod);
    r.method("WallBreak", &HeroController::WallBreak);
    r.method("Key", &HeroController::Key);
    // Sequences are started by name, and ending_ holds such a name, so a rename must reach the
    // callers' strings as well.
    r.sequence("LevelComplete", &HeroController::LevelComplete);
    r.sequence("LevelFail", &HeroController::LevelFail);
    r.sequence("messgeoff", &HeroController::messgeoff);
    r.sequence("messgaeforenemies", &HeroController::messgaeforenemies);
    r.sequence("TrafficOn", &HeroController::TrafficOn);
    r.sequence("TrafficOn1", &HeroController::TrafficOn1);
}
REGISTER_COMPONENT(HeroController)

}  // namespace game
