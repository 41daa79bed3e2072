/*
 * Plays the girl's death once when the walker meets its marker. OnMarker raises the class-wide
 * checker and starts girldeath; charterscript3 reads the same flag to hold back its own attack
 * clip. ResetClassFields lowers it again.
 */
#include "enemies/charterscript4.h"

#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

namespace {
constexpr WalkerForm kForm{1.0f, MarkerKind::Name, "stopGirl", PathReturn::PingPong};
}  // namespace

const WalkerForm& charterscript4::form() const { return kForm; }

void charterscript4::ResetClassFields() {
    checker = false;
    lifeBarChecker = false;
    timeSpawn = 0;
}

void charterscript4::OnMarker() {
    // Guards the attack clip as well as the sequence, so a later call changes nothing.
    if (checker) return;
    GetComponent<Animation>()->CrossFade("attack");
    checker = true;
    StartSequence("girldeath");
}

// The walker attacks for 1 s, then the girl falls, and btns shows 3 s after the start.
Sequence charterscript4::girldeath() {
    Debug::Log("ok");
    co_await Wait(1.0);
    GetComponent<Animation>()->CrossFade("idle");
    comondogirl->GetComponent<Animation>()->CrossFade("death");
    co_await Wait(2.0);
    Debug::Log("ok2");
    btns->SetActive(true);
}

void charterscript4::reflect(Reflection<charterscript4>& r) {
    ReflectPath(r);
    r.field("speed", &charterscript4::speed);
    r.field("comondogirl", &charterscript4::comondogirl);
    r.field("btns", &charterscript4::btns);
    r.sequence("girldeath", &charterscript4::girldeath);
}
REGISTER_COMPONENT(charterscript4)

}  // namespace game
