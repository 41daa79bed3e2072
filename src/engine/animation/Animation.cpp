/*
 * Plays the named clips of an AnimationController on a figure, with several clips blended by
 * weight while they cross-fade. Play and CrossFade only set each clip's fade target and rate.
 * Advance, called by AnimationModule, then moves time and weights on and hands one sample per
 * playing clip to the pose. The queries, the name lookups and Advance go through Sync first, which
 * rebuilds the clip states when the controller or the asset library has changed.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationModule.h"

namespace engine {

void Animation::Sync() const {
    const AnimationController* now = controller.get();
    const std::uint64_t revision = AssetLibrary::Get().revision();
    // A rebuild discards times, weights and changed speeds, so whatever was playing stops. It also
    // invalidates earlier ClipState pointers, which is why callers look a clip up after syncing
    // and don't keep the pointer.
    if (now == builtFrom_ && revision == builtRevision_) return;
    builtFrom_ = now;
    builtRevision_ = revision;
    clips_.clear();
    if (!now) return;
    for (const AnimationClipDesc& d : now->clips) clips_.push_back({d});
}

const std::vector<Animation::ClipState>& Animation::clips() const {
    Sync();
    return clips_;
}

const Animation::ClipState* Animation::Find(std::string_view name) const {
    Sync();
    for (const ClipState& c : clips_)
        if (c.desc.name == name) return &c;
    return nullptr;
}

Animation::ClipState* Animation::Find(std::string_view name, bool warn) {
    auto* found = const_cast<ClipState*>(static_cast<const Animation*>(this)->Find(name));
    // The insert is tried only when warn is set, and it succeeds once per name, so a missing clip
    // asked for every frame logs a single warning.
    if (!found && warn && warned_.insert(std::string(name)).second)
        Debug::LogWarning("Animation on \"" + gameObject().name() + "\": no clip \"" + std::string(name) + "\"" +
                          (controller ? "" : " (no controller)"));
    return found;
}

bool Animation::Play(std::string_view name) { return CrossFade(name, 0.0f); }

bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::CrossFade(std::string_view name, float fade) {
    ClipState* target = Find(name, true);
    if (!target) return false;
    // Weight change per second: a fade of 0.25 s gives 4. A fade of zero or less gives rate 0,
    // which means the switch happens at once.
    const float rate = fade > 0 ? 1.0f / fade : 0.0f;
    for (ClipState& c : clips_) {
        if (&c == target || !c.playing) continue;
        c.fadeTo = 0;
        c.fadeRate = rate;
        // Keeps the description and the speed and puts the other members back to their defaults.
        if (rate == 0) c = {c.desc, 0, c.speed};
    }
    // A clip that is already playing keeps its time and weight, so fading back to one that was on
    // its way out carries on without a jump.
    if (!target->playing) {
        target->playing = true;
        target->time = 0;
        target->weight = rate == 0 ? 1.0f : 0.0f;
    }
    target->fadeTo = 1;
    target->fadeRate = rate;
    // Also covers a target caught in the middle of a fade, which the block above leaves at its
    // partial weight.
    if (rate == 0) target->weight = 1;
    return true;
}

void Animation::Stop(std::string_view name) {
    if (ClipState* c = Find(name, true)) *c = {c->desc, 0, c->speed};
}

void Animation::Stop() { StopPlaying(); }

void Animation::StopPlaying() {
    Sync();
    for (ClipState& c : clips_) c = {c.desc, 0, c.speed};
}

bool Animation::IsPlaying(std::string_view name) const {
    const ClipState* c = Find(name);
    return c && c->playing;
}

bool Animation::isPlaying() const {
    Sync();
    return std::any_of(clips_.begin(), clips_.end(), [](const ClipState& c) { return c.playing; });
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (ClipState* c = Find(name, true)) c->speed = speed;
}

float Animation::speed(std::string_view name) const {
    const ClipState* c = Find(name);
    return c ? c->speed : 0.0f;
}

float Animation::weight(std::string_view name) const {
    const ClipState* c = Find(name);
    return c && c->playing ? c->weight : 0.0f;
}

float Animation::time(std::string_view name) const {
    const ClipState* c = Find(name);
    return c ? static_cast<float>(c->time) : 0.0f;
}

float Animation::RemainingTime(std::string_view name) const {
    const ClipState* c = Find(name);
    // A looping, stopped or reversed clip has no end to wait for and reports 0. Otherwise a 2 s
    // clip at 0.5 s with speed 1.5 has 1 s left.
    if (!c || !c->playing || c->desc.loop || c->speed <= 0) return 0.0f;
    return static_cast<float>(std::max(0.0, c->desc.length - c->time) / c->speed);
}

bool Animation::HasClip(std::string_view name) const { return Find(name) != nullptr; }

namespace {
void Fade(Animation::ClipState& c, float dt) {
    if (c.fadeRate <= 0) {
        c.weight = c.fadeTo;
        return;
    }
    const float step = c.fadeRate * dt;
    // min and max stop the step at the target: at rate 4 and dt 0.1 the step is 0.4, so a weight
    // of 0.8 becomes 1, not 1.2.
    c.weight = c.weight < c.fadeTo ? std::min(c.fadeTo, c.weight + step) : std::max(c.fadeTo, c.weight - step);
}
}  // namespace

void Animation::Advance(float dt) {
    Sync();
    std::vector<PoseSample> samples;
    for (ClipState& c : clips_) {
        if (!c.playing) continue;
        c.time += static_cast<double>(dt) * c.speed;
        Fade(c, dt);
        // The floor keeps a clip of zero length from dividing by zero in the phase.
        const double length = std::max(c.desc.length, 1e-4f);
        bool ended = false;
        if (c.desc.loop) {
            c.time = std::fmod(c.time, length);
        } else {
            // The small slack lets a clip end on the frame it was due even if summed time steps
            // land just short. Time is then clamped, so the last sample has phase 1.
            ended = c.time + 1e-7 >= length;
            c.time = std::min(c.time, length);
        }
        const float phase = static_cast<float>(c.time / length);
        samples.push_back({PoseFor(c.desc.name), phase, c.weight, c.desc.name});
        if (ended || (c.fadeTo == 0 && c.weight <= 0)) c = {c.desc, 0, c.speed};
    }
    // With nothing playing the list is empty, and FigurePose::Apply then leaves the figure in its
    // last pose.
    pose_.Apply(transform(), samples);
}

void Animation::OnEnable() {
    if (auto* m = AnimationModule::Find()) m->Add(*this);
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
    if (auto* m = AnimationModule::Find()) m->Remove(*this);
}

void Animation::reflect(Reflection<Animation>& r) {
    r.field("controller", &Animation::controller);
    r.field("clip", &Animation::clip);
    r.field("playAutomatically", &Animation::playAutomatically);
    r.method("Play", &Animation::PlayByName);
    r.method("Stop", &Animation::StopPlaying);
}

REGISTER_COMPONENT(Animation)

}  // namespace engine
