/*
 * Drives a melee enemy from sight to punch. Each frame Update checks for death, casts the sight
 * ray, measures the distance and then either engages or disengages. Punches run beside this as
 * timed sequences: AttackOnHero starts a herohit for each punch, and herohit may start lvlfailed.
 * Frames and sequences meet in the class-wide fields reached through `s_`, so the flags set by one
 * steer the other.
 */
#include "enemies/MeleeEnemy.h"

#include <string>

#include <glm/geometric.hpp>

#include "combat/HitFlash.h"
#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "core/ComponentByName.h"
#include "engine/DebugDraw.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "hero/animationsControl.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

namespace {
constexpr float kDoorPushingRange = 10.0f;
constexpr float kCellmateRange = 15.0f;
constexpr float kDoorSwingDegrees = 3.0f;
constexpr float kEyeHeight = 1.0f;  // the line of sight between enemy and hero, above the floor

void PlayOnce(const GameObject& object, const AssetRef<AudioClip>& clip) {
    Ref<AudioSource> source = object.GetComponent<AudioSource>();
    source->clip = clip;
    source->PlayOneShot(clip);
}

// Returns the target itself once it is within one step, which prevents overshooting and a division
// by zero: with a step of 0.5, 0 toward 10 gives 0.5, and 9.8 gives 10.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length <= maxStep || length == 0.0f ? to : from + d / length * maxStep;
}
}  // namespace

MeleeEnemy::MeleeEnemy(MeleeForm form, int slot, MeleeStatics statics) : form_(form), slot_(slot), s_(statics) {}

void MeleeEnemy::Start() {
    *s_.b_attackChecker = false;
    *s_.b_enemychecker = false;
    *s_.firstattack = false;
    *s_.lifeCount = 0;
    // Only this form has a `cellmate` field to write to. The four counters are shared by the
    // cellmate members, so each one that starts clears them for all.
    if (form_ == MeleeForm::Cellmate) {
        *s_.cellmate = false;
        heroattack::eneCounter2 = heroattack::eneCounter5 = heroattack::eneCounter6 = heroattack::eneCounter7 = 0;
    }
}

void MeleeEnemy::Update() {
    if (form_ == MeleeForm::Cellmate) Debug::Log(std::string("bbbbbb") + Debug::BoolText(*s_.b_enemychecker));
    // Tested before anything else, so a killed enemy neither looks nor moves; running punches are
    // stopped before the component switches itself off.
    if (Killed()) {
        StopAttacking();
        SetEnabled(false);
        return;
    }
    // Must precede Engaged, which reads the flag this call sets and the distance measured next.
    LookAhead();
    *s_.distance = glm::distance(transform().position(), hero->transform().position());
    if (!Engaged()) {
        Disengage();
        return;
    }
    if (s_.cellmate) *s_.cellmate = true;
    Engage();
}

bool MeleeEnemy::Killed() const { return *RosterSlotOf(slot_).enemykilled; }

// One hit on any of the four slots wakes every cellmate in range, not just the one struck.
bool MeleeEnemy::AnyCellmateHit() {
    return heroattack::eneCounter2 >= 1 || heroattack::eneCounter5 >= 1 || heroattack::eneCounter6 >= 1 ||
           heroattack::eneCounter7 >= 1;
}

// The sight ray: another enemy ahead blocks engaging for 2 s; a door ahead is swung.
void MeleeEnemy::LookAhead() {
    const Transform& marker = raycube->transform();
    const glm::vec3 direction = marker.forward();
    const glm::vec3 origin = marker.position() + frontoffSets;
    DebugDraw::AddLine(origin, origin + direction * kSight, DebugDraw::kRed);
    // A ray that meets nothing leaves the flag as it was; after an enemy steps out of view, the
    // pending "enemcheck" clears it.
    if (!Physics::Raycast(origin, direction, hit, kSight)) return;
    GameObject& seen = hit.gameObject();
    if (seen.CompareTag("Enemy")) {
        Debug::Log("ok");
        *s_.b_enemychecker = true;
        // One check a frame of game time: while the game stands still (paused, a dialog) every frame
        // would add another one waiting for the same moment, without bound. It only clears a flag,
        // so a second one due at the same moment changes nothing.
        if (Time::time() != enemcheckStartedAt_) {
            enemcheckStartedAt_ = Time::time();
            StartSequence("enemcheck");
        }
    } else {
        *s_.b_enemychecker = false;
    }
    if (form_ == MeleeForm::DoorPushing && seen.CompareTag("Door")) {
        door = &seen;
        // Started on every frame the door is ahead, so the small swings add up: ten frames turn it
        // 30 degrees. The door is passed along because the field may name another one before the
        // sequence ends.
        StartSequence("Darwaza", door);
    }
}

bool MeleeEnemy::Engaged() const {
    if (*s_.b_enemychecker) return false;
    if (form_ == MeleeForm::DoorPushing) return *s_.distance <= kDoorPushingRange && SeesHero();
    return *s_.distance <= kCellmateRange && AnyCellmateHit() && SeesHero();
}

// The enemy walks straight at the hero, so a wall or a shut door between them keeps him from
// noticing the hero (and from walking through it to him, or punching through it). Other enemies,
// triggers and the hero's own colliders do not hide him.
bool MeleeEnemy::SeesHero() const {
    const glm::vec3 eyes = transform().position() + glm::vec3(0, kEyeHeight, 0);
    const glm::vec3 to = hero->transform().position() + glm::vec3(0, kEyeHeight, 0) - eyes;
    const float distance = glm::length(to);
    RaycastHit between;
    // Below a thousandth of a unit there is no usable direction to divide out, and the hero counts
    // as seen. No hit means that nothing stands between them.
    if (distance < 1e-3f || !Physics::Raycast(eyes, to / distance, between, distance)) return true;
    const GameObject& seen = between.gameObject();
    return between.collider->isTrigger || seen.CompareTag("Enemy") || seen.CompareTag("PoliceMan") ||
           between.transform().IsChildOf(hero->transform()) || between.transform().IsChildOf(transform());
}

void MeleeEnemy::Disengage() {
    if (form_ == MeleeForm::DoorPushing) {
        // Hands movement back to the path walker, which Engage switches off so that the two do not
        // both steer the enemy.
        SetBehaviourEnabled(gameObject(), "CharterScript", true);
        GetComponent<Animation>()->CrossFade("walk");
    }
    StopAttacking();
}

void MeleeEnemy::Engage() {
    SetBehaviourEnabled(gameObject(), "CharterScript", false);
    const glm::vec3 heroPosition = hero->transform().position();
    transform().LookAt(heroPosition);
    if (*s_.distance < kReach) {
        // The flag makes one series per approach: later frames within reach stop here, and it is
        // cleared below once the hero is 1.5 or more away.
        if (*s_.b_attackChecker) return;
        *s_.b_attackChecker = true;
        GetComponent<Animation>()->CrossFade("idle");
        StartSequence("AttackOnHero");
        return;
    }
    *s_.b_attackChecker = false;
    GetComponent<Animation>()->CrossFade(form_ == MeleeForm::DoorPushing ? "run" : "walk");
    transform().SetPosition(MoveTowards(transform().position(), heroPosition, speed * Time::deltaTime()));
    // Out of reach, a punch already under way must not land.
    StopAttacking();
}

// Both need stopping because herohit runs on its own once started; ending the series alone would
// let the last punch land.
void MeleeEnemy::StopAttacking() {
    StopSequence("AttackOnHero");
    StopSequence("herohit");
}

Sequence MeleeEnemy::AttackOnHero() {
    for (int i = 0; i < kSeriesLength; ++i) {
        Debug::Log("i" + std::to_string(i));
        // The flag is read anew before each punch. At 1.5 s a full series of 25 takes 37.5 s, at
        // 2.5 s it takes 62.5 s.
        co_await Wait(*s_.firstattack ? 2.5 : 1.5);
        PlayOnce(gameObject(), attacksound);
        GetComponent<Animation>()->CrossFade("punch");
        StartSequence("herohit");
    }
}

Sequence MeleeEnemy::herohit() {
    // Lets the punch animation get under way before the hero reacts. With the longer reaction this
    // sequence takes 0.8 s, so it ends before the next punch.
    co_await Wait(0.3);
    // The count is only read here. Below 5 the hero flinches, at exactly 5 he dies and the level
    // fails, and above 5 a punch has no effect.
    if (*s_.lifeCount < 5) {
        hero->GetComponent<Animation>()->CrossFade("react");
        PlayOnce(gameObject(), hitsound);
        HitFlash::On(*hero);
        co_await Wait(animationsControl::alarmOn ? 0.25 : 0.5);
        hero->GetComponent<Animation>()->CrossFade("idle");
    } else if (*s_.lifeCount == 5) {
        hero->GetComponent<Animation>()->CrossFade("death");
        StartSequence("lvlfailed");
    }
}

Sequence MeleeEnemy::enemcheck() {
    co_await Wait(2);
    *s_.b_enemychecker = false;
}

Sequence MeleeEnemy::Darwaza(Ref<GameObject> doorObject) {
    co_await Wait(0.01);
    // The tag is checked after a wait, so a door that has lost it in the meantime is left alone.
    if (!doorObject->CompareTag("Door")) co_return;
    co_await Wait(0.2);
    doorObject->transform().Rotate(glm::vec3(0, kDoorSwingDegrees, 0), Space::Self);
    doorObject->SetTag("Door");
}

Sequence MeleeEnemy::lvlfailed() {
    // Gives the death animation a second before the dialog appears.
    co_await Wait(1);
    mainCamera->GetComponent<GameDialogs>()->Dia_Failed();
}

}  // namespace game
