/*
 * Plays a level through simulated taps and a held joystick, working through a plan of goals in
 * order. Each Step either starts the level or lets the current goal act, and most goals act by
 * writing the wanted push into stick_, which PlaceStickFinger turns into a finger on the game's
 * joystick. Buttons go through Press and Tap, which run frames of their own. Walking follows a
 * navigation agent, the guide, that goes ahead of the hero. Goals are polled: a goal method
 * returns false until its aim is met and is called again on the next Step.
 */
#include "levels/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "combat/RosterSlots.h"
#include "enemies/EnemyController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenRect.h"
#include "hero/DoorRotate.h"
#include "hero/herohealth.h"

namespace game::autoplay {

// Tap has already run two frames when something was pressed, so tapped_ keeps Step from adding a
// third. While the level settles, the hero is missing or the plan is finished, the stick is let
// go.
void LevelBot::Step() {
    if (!played_) {
        TapPlay();
    } else if (goal_ < plan_.size() && Hero() && engine::Time::time() - playedAt_ > kSettle) {
        roster_ = Hero()->GetComponent<game::heroattack>() != nullptr;
        Trace();
        if (Play(plan_[goal_])) NextGoal();
    } else {
        stick_ = {};
    }
    if (!tapped_) Frame();
    tapped_ = false;
}

// Prints only when LEVELBOT_TRACE is set, which is looked up once per process, and at most one
// line per second of engine time.
void LevelBot::Trace() {
    static const bool on = std::getenv("LEVELBOT_TRACE") != nullptr;
    const double now = engine::Time::time();
    if (!on || now - lastTrace_ < 1.0) return;
    lastTrace_ = now;
    const glm::vec3 at = HeroAt();
    const glm::vec3 guide = guide_ ? guide_->transform().position() : at;
    std::printf("bot %6.1f s  goal %zu  hero (%.1f, %.1f)  guide (%.1f, %.1f)  kills %d  damage %.1f  stick (%.2f, %.2f)\n",
                now - playedAt_, goal_, at.x, at.z, guide.x, guide.z, kills(), Damage(), stick_.x, stick_.y);
}

// Without a tagged camera or its herohealth the result is 0.
float LevelBot::Damage() {
    Ref camera = engine::GameObject::FindWithTag("MainCamera");
    auto health = camera ? camera->GetComponent<game::herohealth>() : nullptr;
    return health ? health->lifecount : 0.0f;
}

// What is cleared here belongs to one goal. A leftover pickupSeen_ would make the next PickUp take
// a still hidden object for a collected one, and a leftover targetTurn_ would compare one door
// with another's rotation.
void LevelBot::NextGoal() {
    ++goal_;
    goalStart_ = engine::Time::time();
    stick_ = {};
    pickupSeen_ = backingOff_ = false;
    targetTurn_.reset();
}

bool LevelBot::Play(const Goal& g) {
    switch (g.act) {
        case Goal::Act::Fight: return FightUntil(g.count);
        case Goal::Act::WalkTo: {
            Ref o = engine::GameObject::Find(g.object);
            // An object that can't be found counts as reached, so the plan moves on.
            return !o || WalkTo(o->transform().position(), kReach);
        }
        case Goal::Act::PickUp: return PickUp(g.object);
        case Goal::Act::StrikeCellmate: return StrikeCellmate(g.count);
        case Goal::Act::Use: return UseOn(g.button, g.object);
        case Goal::Act::Wait: stick_ = {}; return engine::Time::time() - goalStart_ >= g.seconds;
    }
    return true;
}

// Down and up get a frame each, so the game sees the press before its release. The tap has its own
// finger and leaves the stick's finger where it is.
void LevelBot::Tap(glm::vec2 at) {
    if (fingers_) sim_.FingerDown(kTapFinger, at);
    else sim_.PointerDown(at);
    Frame();
    if (fingers_) sim_.FingerUp(kTapFinger, at);
    else sim_.PointerUp(at);
    Frame();
}

// The stick finger goes where the push wants it. A stick that is not following it (hidden by a
// dialog, say, which ends its drag) gets the finger lifted and put down again.
void LevelBot::PlaceStickFinger() {
    engine::Joystick* stick = nullptr;
    if (played_ && Hero() && engine::Time::time() - playedAt_ > kSettle)
        for (engine::Joystick* j : sim_.scene().FindObjectsOfType<engine::Joystick>())
            if (j->isActiveAndEnabled() && j->GetComponent<engine::ScreenRect>()) stick = j;
    if (!stick) {
        if (stickDown_) sim_.FingerUp(kStickFinger, stickAt_), stickDown_ = false;
        return;
    }
    // Only lifts the finger; a later call puts it down again, as stickDown_ is then false.
    if (stickDown_ && !stick->dragging()) {
        sim_.FingerUp(kStickFinger, stickAt_), stickDown_ = false;
        return;
    }
    auto rect = stick->GetComponent<engine::ScreenRect>();
    // With no radius set, half the height of the stick's rectangle serves: a height of 200 gives a
    // reach of 100, and a stick_.x of 0.5 puts the finger 50 reference units from the centre. A
    // zero stick_ rests the finger on the centre and does not lift it.
    const float reach = stick->radius > 0 ? stick->radius : rect->size.y * 0.5f;
    stickAt_ = rect->centerPixels() + engine::ScreenRect::ReferenceToPixels(stick_ * reach);
    if (stickDown_) sim_.FingerMove(kStickFinger, stickAt_);
    else sim_.FingerDown(kStickFinger, stickAt_), stickDown_ = true;
}

void LevelBot::TapPlay() {
    Ref play = engine::GameObject::Find("dialogs/MD/play");
    if (!play || !play->activeInHierarchy()) {
        if (Hero()) played_ = true, playedAt_ = goalStart_ = engine::Time::time();  // started by a key
        return;
    }
    auto camera = engine::Camera::main();
    Tap(glm::vec2(camera->WorldToScreenPoint(play->transform().position())));
    tapped_ = played_ = true;
    playedAt_ = goalStart_ = engine::Time::time();
}

// The button's path depends on the set-up: "punchBtn" becomes "controllers/Btns/punchBtn" in a
// roster level and "controllers/Btns/btn_punchBtn" otherwise. A missing or hidden button gives
// false, and the goal tries again on a later step.
bool LevelBot::Press(const std::string& operation) {
    Ref button = engine::GameObject::Find((roster_ ? "controllers/Btns/" : "controllers/Btns/btn_") + operation);
    if (!button || !button->activeInHierarchy()) return false;
    Tap(button->GetComponent<engine::ScreenRect>()->centerPixels());
    tapped_ = true;
    lastPress_ = engine::Time::time();
    return true;
}

void LevelBot::Punch() {
    if (!CanPress()) return;
    if (roster_) {
        Press("punchBtn");
        return;
    }
    // Outside the roster set-up two punch buttons take turns; the side flips even when the press
    // fails.
    Press(punchLeft_ ? "punchBtn2" : "punchBtn"), punchLeft_ = !punchLeft_;
}

// Turns on the spot. The push grows with the angle, so 0.2 radians gives half a push and 0.4 or
// more a full one; the result is true once the angle is within kFacing.
bool LevelBot::Face(glm::vec3 target) {
    const float angle = AngleTo(target);
    stick_ = {std::abs(angle) > kFacing ? std::clamp(angle / 0.4f, -1.0f, 1.0f) : 0.0f, 0.0f};
    return stick_.x == 0;
}

// Signed angle on the ground in radians: a hero facing +z with the target towards +x gets about
// +1.57, which pushes the stick to positive x.
float LevelBot::AngleTo(glm::vec3 target) const {
    glm::vec3 to = target - HeroAt(), forward = Hero()->transform().forward();
    to.y = forward.y = 0;
    // A target at the hero's own spot has no direction, and normalizing a zero vector would yield
    // NaN.
    if (glm::length(to) < 1e-4f) return 0;
    to = glm::normalize(to), forward = glm::normalize(forward);
    return std::atan2(forward.z * to.x - forward.x * to.z, glm::dot(forward, to));
}

bool LevelBot::SteerTo(glm::vec3 target, float within) {
    const float distance = Flat(target, HeroAt());
    if (distance <= within) {
        stick_ = {};
        return true;
    }
    const float angle = AngleTo(target);
    // Nearly behind, the angle's sign flips from frame to frame: always turn right then.
    stick_.x = std::abs(angle) > 2.5f ? 1.0f : std::clamp(angle / 0.4f, -1.0f, 1.0f);
    // Walks only when roughly facing the target and otherwise just turns. Speed falls with
    // distance: 2 or more is a full push, 1 is half, and below 0.7 it stays at 0.35 so the hero
    // doesn't stall short of the target.
    stick_.y = std::abs(angle) < 0.5f ? std::clamp(distance / 2.0f, 0.35f, 1.0f) : 0.0f;
    return false;
}

// Arrival is judged only by this first distance test; the later SteerTo results are dropped. A
// `within` of 0 therefore practically never ends the walk, which suits callers that wait for
// something else to happen.
bool LevelBot::WalkTo(glm::vec3 target, float within) {
    const glm::vec3 at = HeroAt();
    if (Flat(at, target) <= within) {
        stick_ = {};
        return true;
    }
    engine::NavMeshAgent* agent = Guide();
    // With no usable mesh under the guide, the hero heads straight for the target.
    if (!agent || !agent->isOnNavMesh()) return SteerTo(target, within);
    const glm::vec3 guideAt = guide_->transform().position();
    const double now = engine::Time::time();
    // A guide left too far off is brought back to the hero, while one that is merely ahead by more
    // than kGuideLead halts until he catches up.
    if (Flat(guideAt, at) > kGuideLost) agent->Warp(at);
    agent->SetDestination(target);
    agent->isStopped = Flat(guideAt, at) > kGuideLead;
    // Past the guide's end of the path (the target off the mesh, inside a wall): straight on.
    const bool guideDone = agent->hasPath() && agent->remainingDistance() < 0.3f && Flat(guideAt, at) < 0.4f;
    // A guide that makes no headway for a while is put back at the hero, who goes straight on.
    if (guideDone || Flat(guideAt, headwayAt_) > 0.2f) {
        headwayAt_ = guideAt;
        headwayTime_ = now;
    } else if (now - headwayTime_ > kStuck) {
        agent->Warp(at);
        straightUntil_ = now + kStuck;
        headwayTime_ = now;
    }
    if (now < straightUntil_) return SteerTo(target, within), false;
    SteerTo(guideDone ? target : guideAt, within > 0 && guideDone ? within : 0.1f);
    return false;
}

// The guide is created in the scene on first use, at the hero's position, and reused from then on.
engine::NavMeshAgent* LevelBot::Guide() {
    if (!guide_) {
        guide_ = &sim_.scene().CreateObject("bot guide");
        guide_->transform().SetPosition(HeroAt());
        auto& agent = guide_->AddComponent<engine::NavMeshAgent>();
        agent.speed = 3.0f;
        agent.Warp(HeroAt());
    }
    return guide_->GetComponent<engine::NavMeshAgent>().get();
}

// The object named "Cellmate" never counts as a foe here, whatever its tag; StrikeCellmate deals
// with him.
bool LevelBot::Alive(const Ref& foe) {
    auto enemy = foe->GetComponent<game::EnemyController>();
    return foe->name() != "Cellmate" && enemy && enemy->enemylifecount > 0;
}

// Roster foes are judged by their slot's enemykilled flag, the others by Alive. With no foe left
// the result is an empty reference.
LevelBot::Ref LevelBot::NearestFoe() const {
    std::vector<Ref> foes;
    if (roster_) {
        for (int n = 1; n <= game::kStruckSlots; ++n)
            if (Ref foe = engine::GameObject::Find("Enemy" + std::to_string(n)); foe && !*game::RosterSlotOf(n).enemykilled)
                foes.push_back(foe);
    } else {
        for (const char* tag : {"PoliceMan", "Enemy"})
            for (auto& foe : engine::GameObject::FindGameObjectsWithTag(tag))
                if (Alive(foe)) foes.push_back(foe);
    }
    Ref best;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& foe : foes)
        if (const float d = Flat(foe->transform().position(), HeroAt()); d < bestDistance) best = foe, bestDistance = d;
    return best;
}

bool LevelBot::FightUntil(int kills) {
    if (this->kills() >= kills) return true;
    Ref foe = NearestFoe();
    // Having no foe does not end the goal: the hero stands still until one appears or the count is
    // met.
    if (!foe) {
        stick_ = {};
        return false;
    }
    // A retreat under way has already set the stick, so nothing else may steer in this step.
    if (BackingOff()) return false;
    const glm::vec3 foeAt = foe->transform().position();
    const float distance = Flat(foeAt, HeroAt());
    const bool seen = InSight(foe);
    // A melee foe stuck in a wall next to the hero stands there punching: step back for it to follow.
    if (!seen && distance < kStuckFoe) return StepBackFrom(foeAt), false;
    if (distance > Reach() || !seen) {
        // An unseen foe is approached with a reach of 0, so the hero doesn't stop at punching
        // distance on the far side of a wall.
        WalkTo(foeAt, seen ? Reach() : 0.0f);
        return false;
    }
    stick_ = {};
    if (!roster_ || Face(foeAt)) Punch();
    return false;
}

// Casts a ray from 1 unit above the hero's position. The foe is in sight when nothing is hit
// within its distance, or when the hit is a trigger or part of the foe.
bool LevelBot::InSight(const Ref& foe) const {
    if (!roster_) return true;
    glm::vec3 to = foe->transform().position() - HeroAt();
    to.y = 0;
    const float distance = glm::length(to);
    if (distance < 1e-3f) return true;
    engine::RaycastHit hit;  // the ray passes out of the hero's own body
    return !engine::Physics::Raycast(HeroAt() + glm::vec3(0, 1, 0), to / distance, hit, distance) ||
           hit.collider->isTrigger || hit.transform().IsChildOf(foe->transform());
}

int LevelBot::CellmateBlows() const {
    // Outside the roster set-up the blows follow from the life left: 1 left of 3 means 2 blows.
    return roster_ ? game::heroattack::eneCounter2 : 3 - game::HeroController::lifeenemylevel4;
}

bool LevelBot::StrikeCellmate(int blows) {
    if (CellmateBlows() >= blows) return true;
    Ref cellmate = engine::GameObject::Find(roster_ ? "Enemy2" : "Cellmate");
    if (!cellmate) return true;
    const glm::vec3 at = cellmate->transform().position();
    // The order matters: get within reach, turn to him where the roster set-up needs it, and only
    // then press.
    if (WalkTo(at, Reach()) && (!roster_ || Face(at)) && CanPress()) Press("punchBtn");
    return false;
}

// The collider test passes over objects that merely share the pickup's name; the first match wins.
engine::GameObject* LevelBot::FindPickup(const std::string& name) const {
    for (auto& o : sim_.scene().objects())
        if (o->name() == name && o->GetComponent<engine::Collider>()) return o.get();
    return nullptr;
}

// A pickup that is inactive before it was ever seen is waited for; one that goes inactive after
// being seen counts as taken, as does one that no longer exists.
bool LevelBot::PickUp(const std::string& name) {
    engine::GameObject* pickup = FindPickup(name);
    if (!pickup || (pickupSeen_ && !pickup->activeInHierarchy())) return true;
    if (!pickup->activeInHierarchy()) return stick_ = {}, false;
    pickupSeen_ = true;
    WalkTo(pickup->transform().position(), 0.0f);
    return false;
}

// Only sets the place and the time limit; BackingOff does the walking on later steps. When the
// hero stands right on `from`, his own backward direction is used.
void LevelBot::StepBackFrom(glm::vec3 from) {
    glm::vec3 away = HeroAt() - from;
    away.y = 0;
    if (glm::length(away) < 1e-3f) away = -Hero()->transform().forward();
    backOffTo_ = HeroAt() + glm::normalize(away) * kBackOff;
    backOffUntil_ = engine::Time::time() + kBackOffTime;
    backingOff_ = true;
}

// Ends on arrival or when the time runs out, so a blocked retreat can't hold up the goal.
bool LevelBot::BackingOff() {
    if (backingOff_) backingOff_ = !WalkTo(backOffTo_, 0.3f) && engine::Time::time() < backOffUntil_;
    return backingOff_;
}

// The target has given way when it is gone or hidden, its box is off, its body has been released
// to physics, its DoorRotate is running, or it has turned since the first look.
bool LevelBot::GaveWay(const Ref& o) {
    if (!o || !o->activeInHierarchy()) return true;
    if (auto box = o->GetComponent<engine::BoxCollider>(); box && !box->enabled()) return true;
    if (auto body = o->GetComponent<engine::Rigidbody>(); body && !body->isKinematic) return true;
    if (auto door = o->GetComponent<game::DoorRotate>(); door && door->enabled()) return true;
    if (o->CompareTag("Door")) return false;  // the melee foes nudge these; a lock turns
    const glm::quat turn = o->transform().rotation();
    if (!targetTurn_) targetTurn_ = turn;
    // The dot product of two rotations is the cosine of half the angle between them: 0.985 is
    // about 10 degrees, hence 20 in full. The absolute value is needed because a quaternion and
    // its negative are the same rotation.
    return std::abs(glm::dot(*targetTurn_, turn)) < 0.985f;  // more than about 20 degrees
}

glm::vec3 LevelBot::NearestPointOf(const engine::GameObject& target) const {
    auto box = target.GetComponentInChildren<engine::Collider>();
    if (!box) return target.transform().position();
    const glm::vec3 low = box->boundsMin(), high = box->boundsMax(), at = HeroAt();
    // Clamps the hero's position to the collider's bounds: at x 3, z 0, before a box spanning x 2
    // to 4 and z 5 to 6, the point is x 3, z 5.
    return {std::clamp(at.x, low.x, high.x), at.y, std::clamp(at.z, low.z, high.z)};
}

bool LevelBot::UseOn(const std::string& button, const std::string& name) {
    Ref target = engine::GameObject::Find(name);
    if (GaveWay(target)) return pressesWithoutEffect_ = 0, true;
    // A tool already touching its target strikes nothing: step back now and then and come again.
    if (BackingOff()) return false;
    // A joystick level's door is struck anywhere along its face; a roster level's wall or door
    // from its middle, where its fall clears the way.
    const glm::vec3 size = target->transform().lossyScale();
    const glm::vec3 at = roster_ ? target->transform().position() : NearestPointOf(*target);
    // A roster target is approached by its centre, so half its thinner horizontal side is added to
    // the reach: a wall 2 by 0.4 adds 0.2.
    if (!WalkTo(at, roster_ ? kRosterToolReach + 0.5f * std::min(size.x, size.z) : kToolReach)) return false;
    if (pressesWithoutEffect_ >= kPressesBeforeBackOff) {
        // The count starts afresh for the next approach; it grows only with presses that really
        // reached a button.
        pressesWithoutEffect_ = 0;
        StepBackFrom(target->transform().position());
        return false;
    }
    // Face it, then strike.
    if (Face(at) && CanPress() && Press(button)) ++pressesWithoutEffect_;
    return false;
}

}  // namespace game::autoplay
