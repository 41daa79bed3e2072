// The rule engine of HeroController: when a row of a per-level table holds, and what its effects
// do. Every table (reveals, activations, contacts) goes through here.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "enemies/EnemyController.h"
#include "hero/DoorRotate.h"
#include "hero/HeroController.h"
#include "hero/SmoothFollow.h"
#include "level/LevelTips.h"

namespace game {

using namespace engine;
using namespace hero_rules;

// Returning a pointer lets one lookup serve both the reads in Holds and the writes in Apply.
// NoFlag gives null, so a caller must rule it out before dereferencing.
bool* HeroController::FlagOf(Flag flag) {
    switch (flag) {
        case Flag::isRoommateHit: return &isRoommateHit;
        case Flag::isRodpicked: return &isRodpicked;
        case Flag::isHammerPicked: return &isHammerPicked;
        case Flag::isWallBreaked: return &isWallBreaked;
        case Flag::isDoorCut: return &isDoorCut;
        case Flag::isDoorOpened: return &isDoorOpened;
        case Flag::isCashPicked: return &isCashPicked;
        case Flag::NoFlag: break;
    }
    return nullptr;
}

// Read from the animator at the moment of the call, so a blow counts for as long as the current
// state carries the tag, however the move was started.
bool HeroController::Strikes() const { return animator()->currentStateTag() == "Action"; }

// The parts are joined by "and", and a part left at its default is passed over: a row with only a
// scene set holds in those scenes whatever the flags and the count.
bool HeroController::Holds(const Rule& rule, GameObject* party) const {
    if (!rule.scenes.Has(SceneManager::activeSceneIndex())) return false;
    // A row that names a party fails when there is none; the null test has to come before the tag
    // and name are read. A row for anyone passes even with a null party.
    if (!rule.who.text.empty() && (!party || !rule.who.Matches(party->tag(), party->name()))) return false;
    const When& when = rule.when;
    // The comparison is strict: with killsAbove = 9 a count of 9 fails and 10 holds. The default
    // -1 skips the test.
    if (when.killsAbove >= 0 && KilledEnemyCount <= when.killsAbove) return false;
    // NoFlag is tested first because FlagOf returns null for it.
    if (when.isSet != Flag::NoFlag && !*FlagOf(when.isSet)) return false;
    if (when.isClear != Flag::NoFlag && *FlagOf(when.isClear)) return false;
    return !when.strike || Strikes();
}

Ref<GameObject> HeroController::Resolve(Target target) {
    // The tool buttons are found by their position under `btns`, so reordering those children in
    // the scene changes which button a rule shows or hides.
    auto button = [&](int index) -> Ref<GameObject> { return &btns->transform().GetChild(index)->gameObject(); };
    switch (target) {
        case Target::rod: return rod;
        case Target::hammer: return hammer;
        case Target::notes: return notes;
        case Target::door: return door;
        case Target::wallbreak: return wallbreak;
        case Target::rodused: return rodused;
        case Target::hammerused: return hammerused;
        case Target::keyused: return keyused;
        case Target::rightpunch: return rightpunch;
        case Target::leftpunch: return leftpunch;
        case Target::rightkick: return rightkick;
        case Target::leftkick: return leftkick;
        case Target::rodButton: return button(4);
        case Target::hammerButton: return button(5);
        case Target::keyButton: return button(6);
        case Target::arresteddialouge: return arresteddialouge;
        case Target::deathmessage: return deathmessage;
        case Target::spotlightred: return spotlightred;
        case Target::newmaindoor: return newmaindoor;
        case Target::loc: return loc;
        case Target::btns: return btns;
        case Target::joysticks: return joysticks;
        case Target::map: return map;
        case Target::pasuebtn: return pasuebtn;
        case Target::hero: return &gameObject();
        case Target::NoTarget: break;
    }
    return {};
}

namespace {
// The objects the scene may leave empty: a rule that shows one of them then skips it.
bool Optional(Target t) {
    return t == Target::rod || t == Target::hammer || t == Target::notes || t == Target::door || t == Target::wallbreak;
}
}  // namespace

// Acts that use `*party` need a touched or examined object. Holds lets a kAnyone row through with
// a null party, so such a row may carry them only in a table that is applied with a party.
void HeroController::Apply(const Effect& effect, GameObject* party) {
    switch (effect.act) {
        // Set and Clear dereference at once, so their effect must name a real flag.
        case Act::Set: *FlagOf(effect.flag) = true; break;
        case Act::Clear: *FlagOf(effect.flag) = false; break;
        case Act::Show:
            // An empty `rod` is skipped and the effect does nothing; a target outside Optional
            // must be assigned wherever a row shows it.
            if (Ref<GameObject> shown = Resolve(effect.target); shown || !Optional(effect.target)) shown->SetActive(true);
            break;
        case Act::Hide: Resolve(effect.target)->SetActive(false); break;
        case Act::Disarm: SetArmed(effect.target, false); break;
        case Act::SwingDoor: Resolve(effect.target)->GetComponent<DoorRotate>()->SetEnabled(true); break;
        case Act::PickUp: PickUp(*party); break;
        case Act::DestroyIt: Destroy(*party); break;
        case Act::KeyMaterial: keyused->GetComponent<Renderer>()->material = keymaterial; break;
        case Act::TurnCamera: SmoothFollow::changecam2 = false; break;
        case Act::LevelComplete: CompleteLevel(); break;
        case Act::CellmateBlow: CellmateBlow(*party); break;
        case Act::Blow: Blow(*party); break;
        case Act::CutDoor: CutDoor(*party); break;
        case Act::HammerWall: HammerWall(*party); break;
        case Act::OpenDoor: OpenDoor(*party); break;
        case Act::Wake: party->GetComponent<EnemyController>()->SetEnabled(true); break;
        case Act::DisarmBody: GetComponent<CapsuleCollider>()->SetEnabled(false); break;
    }
}

// The level completes once: goals touched in the same step, or the kill rule that holds frame
// after frame, start a single "LevelComplete".
void HeroController::CompleteLevel() {
    // In scene 20 the reveal row holds on each frame once the count reaches 15; this return keeps
    // the later frames from announcing the win again.
    if (levelCompleted_) return;
    levelCompleted_ = true;
    LevelTips::AnnounceWin();
    StartEnding("LevelComplete");
}

}  // namespace game
