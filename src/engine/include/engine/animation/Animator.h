#pragma once
// The state machine: a controller's states (name, tag, length, loop, speed) and transitions (on
// boolean flags, from one state or from any state, and at the end of a non-looping state). It
// advances at engine step 7 in scaled time: the state's time runs on, then the first transition
// whose conditions hold is taken (one per frame). A flag set in Update therefore changes the state
// in the same frame. The current state switches when a transition starts; the transition's fade
// only blends the figure's pose (FigurePose.h) from the old state to the new.
//
// A transition from any state is not taken into the state that is already current. A non-looping
// state with no way out holds at its end. An unknown state or flag name is logged once per machine
// and ignored (GetBool of an unknown flag is false).
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/animation/FigurePose.h"
#include "engine/assets/Assets.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float length = 0;
    float normalizedTime = 0;  // 1 at the end of a non-looping state; counts on for a looping one
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
    bool IsTag(std::string_view t) const { return !name.empty() && tag == t; }
};

class Animator final : public Behaviour {
public:
    AssetRef<AnimationController> controller;
    float speed = 1;  // multiplies every state's speed

    // Enters the state from its beginning at once, even when it is the current state.
    void Play(std::string_view state);
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;
    // Only layer 0 exists; another layer is logged once and gives an empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const;
    const std::string& currentStateTag() const;

    // Engine step 7.
    void Advance(float deltaTime);
    // What the figure shows since the last Advance: the clips by name, with phase and weight.
    const std::vector<HeldSample>& shownClips() const { return pose_.held(); }

    void OnEnable() override;
    void OnDisable() override;
    static void reflect(Reflection<Animator>& r);

private:
    void Sync() const;
    int StateIndex(std::string_view name) const;
    void Enter(int state, float fade) const;
    bool Holds(const AnimatorTransitionDesc& t) const;
    bool TakeTransition();
    float Phase(int state, double time) const;
    void Warn(std::string_view what, std::string_view name) const;
    void PlayByName(std::string name) { Play(name); }  // for calls by name

    // The play state; mutable so that the first read after a controller change starts it.
    mutable const AnimationController* builtFrom_ = nullptr;
    mutable std::uint64_t builtRevision_ = 0;  // the asset library's revision it was built at
    mutable std::unordered_map<std::string, bool> flags_;
    mutable int current_ = -1;
    mutable double time_ = 0;  // seconds in the current state
    mutable int previous_ = -1;   // the state faded out
    mutable float previousPhase_ = 0;
    mutable float previousWeight_ = 0;
    mutable float fadeRate_ = 0;
    mutable std::set<std::string, std::less<>> warned_;
    FigurePose pose_;
};

}  // namespace engine
