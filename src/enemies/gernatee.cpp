#include "enemies/gernatee.h"

#include "engine/audio/AudioSource.h"

namespace game {

using namespace engine;

namespace {
constexpr double kFuse = 1.5;      // seconds to the burst
constexpr double kAfterglow = 1.5; // seconds the debris shows before the grenade is put away
}  // namespace

void gernatee::Start() {
    geernadestart = primingCount_ > 0;
    chunkstart = primingCount_ > 0;
}

void gernatee::Update() {
    if (exploding_) return;
    exploding_ = true;
    priming_ = true;
    ++primingCount_;
    StartSequence("Explode");
    chunkstart = true;
    geernadestart = true;
}

// A grenade put away while priming (or unloaded with its scene) stops holding the flag up.
void gernatee::OnDisable() { EndPriming(); }

void gernatee::EndPriming() {
    if (!priming_) return;
    priming_ = false;
    --primingCount_;
    geernadestart = primingCount_ > 0;
}

Sequence gernatee::Explode() {
    co_await Wait(kFuse);
    EndPriming();  // first, so that a debris without a sound cannot hold the flag up
    clone = Instantiate(*chunks, transform().position(), transform().rotation());
    Ref<AudioSource> sound = clone->GetComponent<AudioSource>();
    sound->clip = blast;
    sound->PlayOneShot(blast);
    co_await Wait(kAfterglow);
    gameObject().SetActive(false);
}

void gernatee::reflect(Reflection<gernatee>& r) {
    r.field("chunks", &gernatee::chunks);
    r.field("blast", &gernatee::blast);
    r.field("clone", &gernatee::clone);
    r.sequence("Explode", &gernatee::Explode);
}
REGISTER_COMPONENT(gernatee)

}  // namespace game
