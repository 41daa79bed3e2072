/*
 * Moves an object along waypoints while watching a ray in front of it. Start fills Targets from
 * the path's children. Each Update casts the ray: a hit matching the member's marker gives the
 * frame to OnMarker, otherwise Step moves the walker and calls Reached on arrival. Between frames,
 * counter and isComplete hold its place and direction.
 */
#include "enemies/PathWalker.h"

#include <glm/geometric.hpp>

#include "enemies/gernatee.h"
#include "engine/Time.h"
#include "engine/DebugDraw.h"
#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

void PathWalker::Start() {
    ResetClassFields();
    Targets.clear();
    counter = 0;
    for (Transform* waypoint : pathsGiven->transform().children()) Targets.push_back(&waypoint->gameObject());
}

void PathWalker::Update() {
    const WalkerForm& f = form();
    const glm::vec3 origin = transform().position() + frontoffSets;
    const glm::vec3 ahead = transform().forward();
    DebugDraw::AddLine(origin, origin + ahead * f.rayLength, DebugDraw::kRed);
    const bool met = Physics::Raycast(origin, ahead, hit, f.rayLength);
    if (met && MeetsMarker()) {
        OnMarker();
        return;
    }
    if (met) OnOtherCollider();
    Step();
}

bool PathWalker::MeetsMarker() const {
    const WalkerForm& f = form();
    switch (f.markerKind) {
        case MarkerKind::Name: return hit.gameObject().name() == f.marker;
        case MarkerKind::Tag: return hit.gameObject().CompareTag(f.marker);
        case MarkerKind::None: break;
    }
    return false;
}

void PathWalker::Step() {
    if (isCollideWithPoliceCar) return;
    const int count = static_cast<int>(Targets.size());
    // Reached relies on this check for a valid counter and a second waypoint to turn toward.
    if (count < 2 || counter < 0 || counter >= count) return;
    const glm::vec3 from = transform().position();
    const glm::vec3 to = Targets[static_cast<std::size_t>(counter)]->transform().position();
    const float step = walkSpeed() * Time::deltaTime();
    const float left = glm::distance(from, to);
    // Landing on a waypoint within one step prevents overshooting and keeps a zero left out of the
    // division.
    const glm::vec3 at = left <= step ? to : from + (to - from) / left * step;
    transform().SetPosition(at);
    // Aimed at the walker's own height, so a slope does not tilt it.
    const glm::vec3 facing(to.x, at.y, to.z);
    if (glm::distance(facing, at) > 1e-5f) transform().LookAt(facing);
    if (glm::distance(at, to) < kReached) Reached();
}

// In ping-pong over three waypoints counter runs 0, 1, 2, 1, 0, 1. Arrival at the last one only
// sets isComplete; the turn comes with the next step's call, as the walker is still within
// kReached.
void PathWalker::Reached() {
    const int last = static_cast<int>(Targets.size()) - 1;
    if (!isComplete) {
        if (counter < last) counter += 1;
        else isComplete = true;
        return;
    }
    if (form().way == PathReturn::LoopToStart) {
        isComplete = false;
        counter = 0;
        return;
    }
    counter -= 1;
    if (counter == 0) isComplete = false;
}

void PathWalker::StandAtBarrier(bool& lifeBarChecker, float& timeSpawn) {
    GetComponent<Animation>()->Play("attack");
    timeSpawn = Time::deltaTime();
    lifeBarChecker = true;
    if (gernatee::geernadestart) StartSequence("death");
}

Sequence PathWalker::DieByGrenade(int& gernatecount) {
    co_await Wait(2.0);
    gernatecount += 1;
    gameObject().SetActive(false);
}

}  // namespace game
