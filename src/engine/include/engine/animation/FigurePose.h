#pragma once
// The procedural pose of a figure: what a clip or state does to the figure's parts, so that the
// desktop program shows motion and the parts' colliders move with them.
//
// Parts are descendants of the animated object named "Body", "Head", "LeftArm", "RightArm",
// "LeftLeg" and "RightLeg" (the first of each name, depth first; missing parts are skipped). Each
// part's local transform when the pose first runs is its rest pose; a pose sets the parts' local
// position and rotation relative to it. Arms swing about a shoulder 0.3 units above their rest
// centre, legs about a hip 0.35 above theirs, so a figure about 2 units tall reads well.
//
// A clip or state name picks its motion by the first keyword it contains (case-insensitive):
// death/die/dead lay the figure down, punch/attack reach an arm forward and back, kick a leg,
// climb raises both arms, jump tucks the legs, run/walk swing the limbs, hit/react flinch,
// dance waves the arms, fire/shoot aim both arms, cut/rod/hammer/wall swing the right arm,
// and anything else (idle) breathes. A name ending in "2" uses the left limb ("Punch 2").
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

enum class PoseMotion { Idle, Walk, Run, Punch, Kick, Death, Climb, Jump, Flinch, Dance, Aim, Swing };

struct PoseChoice {
    PoseMotion motion = PoseMotion::Idle;
    bool left = false;  // the mirrored form: the left limb strikes
};
PoseChoice PoseFor(std::string_view clipOrStateName);

// One clip's contribution to the pose: its motion, how far it has got and its blend weight.
struct PoseSample {
    PoseChoice choice;
    float phase = 0;   // 0..1: the clip's normalised time (wrapped for a looping clip)
    float weight = 1;
    std::string_view clip;  // the clip's or state's pose name, valid during Apply only
};

// A sample kept for readers after the frame (the desktop program plays the figure's model clips
// by these names).
struct HeldSample {
    std::string clip;
    float phase = 0;
    float weight = 1;
};

class FigurePose {
public:
    enum Part { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, PartCount };
    static constexpr std::array<const char*, PartCount> kPartNames = {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};

    // Sets the parts of the figure under `root` to the weighted blend of the samples. Samples of
    // zero total weight leave the parts as they are (a finished clip holds its last pose).
    void Apply(Transform& root, std::span<const PoseSample> samples);

    // The part found under the root at the last Apply (empty when the figure lacks it).
    Ref<Transform> part(Part p) const { return parts_[p].transform; }
    // The samples of the last Apply that moved the figure (what it shows now; empty before).
    const std::vector<HeldSample>& held() const { return held_; }

private:
    struct Slot {
        Ref<Transform> transform;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void Capture(Transform& root);

    std::array<Slot, PartCount> parts_;
    std::vector<HeldSample> held_;
    ObjectId root_;
    float groundY_ = 0;
    bool captured_ = false;
};

}  // namespace engine
