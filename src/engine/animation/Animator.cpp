/*
 * Runs a state machine described by an AnimationController: one current state, bool flags that the
 * game sets, and transitions that test them. Advance moves the state's time, takes at most one
 * transition, and poses the figure from the current state blended with the one being faded out.
 * Public calls go through Sync first, which resets the machine when the controller or the asset
 * library has changed. A current_ of -1 means there is no state, and the code that reads states by
 * index relies on that being checked beforehand.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationModule.h"

namespace engine {

namespace {
const std::string kEmpty;
constexpr double kEndSlack = 1e-7;
}  // namespace

void Animator::Sync() const {
    const AnimationController* now = controller.get();
    const std::uint64_t revision = AssetLibrary::Get().revision();
    if (now == builtFrom_ && revision == builtRevision_) return;
    // Set before anything else because StateIndex, called below, searches builtFrom_.
    builtFrom_ = now;
    builtRevision_ = revision;
    flags_.clear();
    current_ = previous_ = -1;
    time_ = 0;
    previousWeight_ = 0;
    if (!now || now->states.empty()) return;
    for (const std::string& f : now->flags) flags_[f] = false;
    // An empty default name means the first state. An unknown one warns and also falls back to the
    // first state.
    const int first = now->defaultState.empty() ? 0 : StateIndex(now->defaultState);
    if (first < 0) Warn("state", now->defaultState);
    Enter(std::max(first, 0), 0);
}

void Animator::Warn(std::string_view what, std::string_view name) const {
    // The kind is part of the key, so a flag and a state with the same missing name each get their
    // own single warning.
    std::string key = std::string(what) + ":" + std::string(name);
    if (!warned_.insert(key).second) return;
    Debug::LogWarning("Animator on \"" + gameObject().name() + "\": no " + std::string(what) + " \"" + std::string(name) +
                      "\"" + (controller ? "" : " (no controller)"));
}

int Animator::StateIndex(std::string_view name) const {
    if (!builtFrom_) return -1;
    const auto& states = builtFrom_->states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Maps time to 0..1 within the state. With length 2 and time 5, a looping state gives 0.5 and a
// non-looping one stays at 1.
float Animator::Phase(int state, double time) const {
    const AnimatorStateDesc& s = builtFrom_->states[state];
    const double length = std::max(s.length, 1e-4f);
    return static_cast<float>(s.loop ? std::fmod(time, length) / length : std::min(time / length, 1.0));
}

// Starts a state from time 0. With a fade, the outgoing state is frozen at its present phase and
// only its weight falls, from 1 at 1/fade per second. Entering another state during a fade drops
// the older outgoing state, since just one is remembered.
void Animator::Enter(int state, float fade) const {
    if (current_ >= 0 && fade > 0) {
        previous_ = current_;
        previousPhase_ = Phase(current_, time_);
        previousWeight_ = 1;
        fadeRate_ = 1.0f / fade;
    } else {
        previous_ = -1;
        previousWeight_ = 0;
    }
    current_ = state;
    time_ = 0;
}

void Animator::Play(std::string_view state) {
    Sync();
    const int index = StateIndex(state);
    if (index < 0) return Warn("state", state);
    Enter(index, 0);
}

void Animator::SetBool(std::string_view flag, bool value) {
    Sync();
    auto it = flags_.find(std::string(flag));
    if (it == flags_.end()) return Warn("flag", flag);
    it->second = value;
}

bool Animator::GetBool(std::string_view flag) const {
    Sync();
    auto it = flags_.find(std::string(flag));
    if (it == flags_.end()) {
        Warn("flag", flag);
        return false;
    }
    return it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Sync();
    if (layer != 0) {
        Warn("layer", std::to_string(layer));
        return {};
    }
    if (current_ < 0) return {};
    const AnimatorStateDesc& s = builtFrom_->states[current_];
    // Not wrapped for loops: length 2 after 5 s reports 2.5, so the whole part counts finished
    // rounds. A state without length reports 1, as if finished.
    return {s.name, s.tag, s.length, s.length > 0 ? static_cast<float>(time_ / s.length) : 1.0f};
}

const std::string& Animator::currentStateName() const {
    Sync();
    return current_ < 0 ? kEmpty : builtFrom_->states[current_].name;
}

const std::string& Animator::currentStateTag() const {
    Sync();
    return current_ < 0 ? kEmpty : builtFrom_->states[current_].tag;
}

bool Animator::Holds(const AnimatorTransitionDesc& t) const {
    const AnimatorStateDesc& now = builtFrom_->states[current_];
    // An empty from matches any state except the transition's own target; otherwise the state
    // would re-enter itself and restart for as long as the conditions hold.
    if (t.from.empty() ? t.to == now.name : t.from != now.name) return false;
    // A looping state never counts as ended. The slack absorbs rounding in the summed time.
    if (t.onEnd && (now.loop || time_ + kEndSlack < now.length)) return false;
    for (const AnimatorCondition& c : t.conditions) {
        auto it = flags_.find(c.flag);
        if (it == flags_.end()) {
            Warn("flag", c.flag);
            return false;
        }
        if (it->second != c.value) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    // List order is priority: the first transition that holds and has a known target wins. One
    // with an unknown target warns and lets later ones be tried.
    for (const AnimatorTransitionDesc& t : builtFrom_->transitions) {
        if (!Holds(t)) continue;
        const int to = StateIndex(t.to);
        if (to < 0) {
            Warn("state", t.to);
            continue;
        }
        Enter(to, t.fade);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    Sync();
    if (current_ < 0) return;
    const AnimatorStateDesc& state = builtFrom_->states[current_];
    time_ += static_cast<double>(dt) * speed * state.speed;
    // Holding at the length keeps the last pose and lets onEnd transitions still fire on a later
    // frame, once their flags match.
    if (!state.loop) time_ = std::min(time_, static_cast<double>(state.length));
    // Runs after time has moved, so a state that ends in this frame can be left in this frame. It
    // may change current_, so the state is looked up again below.
    TakeTransition();
    if (previous_ >= 0) {
        previousWeight_ = std::max(0.0f, previousWeight_ - fadeRate_ * dt);
        if (previousWeight_ <= 0) previous_ = -1;
    }

    PoseSample samples[2];
    int count = 0;
    const AnimatorStateDesc& now = builtFrom_->states[current_];
    const std::string& nowPose = now.pose.empty() ? now.name : now.pose;
    // The two weights add up to 1. With a 0.2 s fade and dt 0.05, the first frame of a transition
    // gives 0.75 to the old state and 0.25 to the new one.
    samples[count++] = {PoseFor(nowPose), Phase(current_, time_), 1.0f - previousWeight_, nowPose};
    if (previous_ >= 0) {
        const AnimatorStateDesc& old = builtFrom_->states[previous_];
        const std::string& oldPose = old.pose.empty() ? old.name : old.pose;
        samples[count++] = {PoseFor(oldPose), previousPhase_, previousWeight_, oldPose};
    }
    pose_.Apply(transform(), std::span<const PoseSample>(samples, count));
}

void Animator::OnEnable() {
    if (auto* m = AnimationModule::Find()) m->Add(*this);
}

void Animator::OnDisable() {
    if (auto* m = AnimationModule::Find()) m->Remove(*this);
}

void Animator::reflect(Reflection<Animator>& r) {
    r.field("controller", &Animator::controller);
    r.field("speed", &Animator::speed);
    r.method("Play", &Animator::PlayByName);
}

REGISTER_COMPONENT(Animator)

}  // namespace engine
