/*
 * Plays a scripted shooting when the walker meets its marker. OnMarker starts the attack clip and,
 * the first time, the attacksoldier sequence, which switches prepared objects on in a timed order.
 * The class-wide checker is shared by all walkers of this type, and ResetClassFields lowers it so
 * that the scene can play again.
 */
#include "enemies/charterscript3.h"

#include "enemies/charterscript4.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"

namespace game {

using namespace engine;

namespace {
constexpr WalkerForm kForm{3.0f, MarkerKind::Name, "stopGirl", PathReturn::PingPong};
constexpr double kShot = 0.2;  // seconds between the hits of the burst

void Show(const Ref<GameObject>& o, bool on = true) { o->SetActive(on); }
}  // namespace

const WalkerForm& charterscript3::form() const { return kForm; }

void charterscript3::ResetClassFields() {
    checker = false;
    lifeBarChecker = false;
    timeSpawn = 0;
}

void charterscript3::OnMarker() {
    // This stands before the guard below, so later marker calls still fade to the attack clip,
    // until the charterscript4 scene has begun.
    if (!charterscript4::checker) GetComponent<Animation>()->CrossFade("attack");
    if (checker) return;
    // Raised before the start, so a further marker call cannot begin a second burst while the
    // first is waiting.
    checker = true;
    StartSequence("attacksoldier");
}

// By the nominal waits, chunks1 shows at 1.0 s, chunks5 at 1.8 s, chunks6 at 2.0 s, chunks10 at
// 2.8 s and bgbuttons at 4.3 s.
Sequence charterscript3::attacksoldier() {
    co_await Wait(1.0);
    Show(gunsound);
    Show(chunks1);
    co_await Wait(kShot);
    Show(chunks2);
    co_await Wait(kShot);
    Show(chunks3);
    co_await Wait(kShot);
    Show(chunks4);
    Show(zombieblood);
    co_await Wait(kShot);
    Show(chunks5);
    Ref<AudioSource> audio = GetComponent<AudioSource>();
    audio->clip = zoombiedeath;
    audio->PlayOneShot(zoombiedeath);
    zoombieMota->GetComponent<Animation>()->CrossFade("death");
    co_await Wait(kShot);
    // Holds pointers to the fields, so each reference is read only when its turn comes.
    for (const Ref<GameObject>* hitMark : {&chunks6, &chunks7, &chunks8, &chunks9}) {
        Show(*hitMark);
        co_await Wait(kShot);
    }
    Show(chunks10);
    Show(gunsound, false);
    co_await Wait(1.5);
    Show(bgbuttons);
}

void charterscript3::reflect(Reflection<charterscript3>& r) {
    ReflectPath(r);
    r.field("speed", &charterscript3::speed);
    r.field("chunks1", &charterscript3::chunks1);
    r.field("chunks2", &charterscript3::chunks2);
    r.field("chunks3", &charterscript3::chunks3);
    r.field("chunks4", &charterscript3::chunks4);
    r.field("chunks5", &charterscript3::chunks5);
    r.field("chunks6", &charterscript3::chunks6);
    r.field("chunks7", &charterscript3::chunks7);
    r.field("chunks8", &charterscript3::chunks8);
    r.field("chunks9", &charterscript3::chunks9);
    r.field("chunks10", &charterscript3::chunks10);
    r.field("zombieblood", &charterscript3::zombieblood);
    r.field("zoombieMota", &charterscript3::zoombieMota);
    r.field("gunsound", &charterscript3::gunsound);
    r.field("zoombiedeath", &charterscript3::zoombiedeath);
    r.field("bgbuttons", &charterscript3::bgbuttons);
    r.sequence("attacksoldier", &charterscript3::attacksoldier);
}
REGISTER_COMPONENT(charterscript3)

}  // namespace game
