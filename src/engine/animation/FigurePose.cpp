/*
 * Poses a figure built from named parts by turning and shifting each part in code, with no stored
 * keyframes. PoseFor picks a motion from words in a clip's name, and MotionOf turns that motion
 * and a phase into a rotation and shift for one part. Apply blends the samples by weight and
 * writes local positions and rotations. Each result is computed from the rest pose that Capture
 * stored, not from the previous frame, so errors don't build up; Capture must therefore see the
 * figure before it is first posed.
 */
#include "engine/animation/FigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/GameObject.h"

namespace engine {

namespace {

struct Keyword {
    const char* word;
    PoseMotion motion;
};
// Checked in order: the first keyword the name contains wins.
constexpr Keyword kKeywords[] = {
    {"death", PoseMotion::Death}, {"die", PoseMotion::Death},    {"dead", PoseMotion::Death},
    {"punch", PoseMotion::Punch}, {"attack", PoseMotion::Punch}, {"kick", PoseMotion::Kick},
    {"climb", PoseMotion::Climb}, {"jump", PoseMotion::Jump},    {"run", PoseMotion::Run},
    {"walk", PoseMotion::Walk},   {"hit", PoseMotion::Flinch},   {"react", PoseMotion::Flinch},
    {"dance", PoseMotion::Dance}, {"fire", PoseMotion::Aim},     {"shoot", PoseMotion::Aim},
    {"cut", PoseMotion::Swing},   {"rod", PoseMotion::Swing},    {"hammer", PoseMotion::Swing},
    {"wall", PoseMotion::Swing},  {"idle", PoseMotion::Idle},
};

constexpr float kShoulder = 0.3f;  // arm joint above the arm's rest centre
constexpr float kHip = 0.35f;      // leg joint above the leg's rest centre
constexpr float kNeck = -0.15f;    // head joint below the head's rest centre

// How one part moves: a rotation (Euler degrees) about its joint, or about the figure's ground
// point, and a shift in the figure's local space.
struct Motion {
    glm::vec3 euler{0.0f};
    glm::vec3 shift{0.0f};
    bool aboutGround = false;
};

float Swing(float phase) { return std::sin(phase * glm::two_pi<float>()); }
// 0 at the start and end of a strike, 1 at its middle.
float Reach(float phase) { return std::sin(std::clamp(phase, 0.0f, 1.0f) * glm::pi<float>()); }

using Part = FigurePose::Part;

// Swings opposite limbs together: the left arm and right leg share a sign, the other two take the
// reverse. At phase 0.25 the sine is 1, so an amplitude of 30 puts them at plus and minus 30
// degrees.
Motion Walking(Part p, float phase, float amplitude) {
    const float s = Swing(phase) * amplitude;
    switch (p) {
        case Part::LeftArm: return {{s, 0, 0}};
        case Part::RightArm: return {{-s, 0, 0}};
        case Part::LeftLeg: return {{-s, 0, 0}};
        case Part::RightLeg: return {{s, 0, 0}};
        // abs makes the body rise twice per cycle, once for each step.
        case Part::Body: return {{0, 0, 0}, {0, 0.03f * std::abs(Swing(phase)), 0}};
        default: return {};
    }
}

Motion MotionOf(PoseChoice c, Part p, float phase) {
    // Only Punch and Kick look at the side; the other motions ignore c.left.
    const Part strikeArm = c.left ? Part::LeftArm : Part::RightArm;
    const Part strikeLeg = c.left ? Part::LeftLeg : Part::RightLeg;
    const float r = Reach(phase);
    switch (c.motion) {
        case PoseMotion::Idle:
            if (p == Part::Body || p == Part::Head) return {{0, 0, 0}, {0, 0.015f * Swing(phase), 0}};
            if (p == Part::LeftArm) return {{0, 0, -3.0f * Swing(phase)}};
            if (p == Part::RightArm) return {{0, 0, 3.0f * Swing(phase)}};
            return {};
        case PoseMotion::Walk: return Walking(p, phase, 30.0f);
        case PoseMotion::Run: return Walking(p, phase, 55.0f);
        case PoseMotion::Punch:
            if (p == strikeArm) return {{-90.0f * r, 0, 0}, {0, 0, 0.25f * r}};
            if (p == Part::Body) return {{0, (c.left ? 15.0f : -15.0f) * r, 0}};
            return {};
        case PoseMotion::Kick:
            if (p == strikeLeg) return {{-80.0f * r, 0, 0}, {0, 0, 0.15f * r}};
            if (p == Part::Body) return {{-10.0f * r, 0, 0}};
            return {};
        case PoseMotion::Death: {
            // The fall is complete at two thirds of the clip (1.5 * 2/3 = 1), and the figure lies
            // still for the rest.
            const float fall = std::min(1.0f, phase * 1.5f);
            // Returned for each part alike, so the whole figure tips over as one piece about its
            // ground point.
            return {{90.0f * fall, 0, 0}, {0, 0, 0}, true};
        }
        case PoseMotion::Climb:
            // The arms move between -180 and -150 degrees in opposite time, and max lets just one
            // leg lift in each half of the cycle.
            if (p == Part::LeftArm) return {{-165.0f + 15.0f * Swing(phase), 0, 0}};
            if (p == Part::RightArm) return {{-165.0f - 15.0f * Swing(phase), 0, 0}};
            if (p == Part::LeftLeg) return {{-20.0f * std::max(0.0f, Swing(phase)), 0, 0}};
            if (p == Part::RightLeg) return {{-20.0f * std::max(0.0f, -Swing(phase)), 0, 0}};
            return {};
        case PoseMotion::Jump:
            if (p == Part::LeftArm || p == Part::RightArm) return {{-150.0f * r, 0, 0}};
            if (p == Part::LeftLeg || p == Part::RightLeg) return {{-45.0f * r, 0, 0}, {0, 0.2f * r, 0}};
            if (p == Part::Body) return {{0, 0, 0}, {0, 0.2f * r, 0}};
            return {};
        case PoseMotion::Flinch:
            if (p == Part::Body) return {{-12.0f * r, 0, 0}};
            if (p == Part::Head) return {{-25.0f * r, 0, 0}};
            return {};
        case PoseMotion::Dance:
            if (p == Part::LeftArm) return {{0, 0, -120.0f - 30.0f * Swing(phase)}};
            if (p == Part::RightArm) return {{0, 0, 120.0f - 30.0f * Swing(phase)}};
            if (p == Part::Body) return {{0, 20.0f * Swing(phase), 0}};
            return {};
        case PoseMotion::Aim:
            // Doesn't depend on phase: the arms are held out for the whole clip.
            if (p == Part::LeftArm || p == Part::RightArm) return {{-90.0f, 0, 0}};
            return {};
        case PoseMotion::Swing:
            // Goes one way, from -150 degrees at phase 0 to -30 at phase 1, unlike the strikes,
            // which return to rest.
            if (p == Part::RightArm) return {{-150.0f + 120.0f * std::clamp(phase, 0.0f, 1.0f), 0, 0}};
            return {};
    }
    return {};
}

glm::vec3 JointOffset(Part p) {
    switch (p) {
        case Part::LeftArm:
        case Part::RightArm: return {0, kShoulder, 0};
        case Part::LeftLeg:
        case Part::RightLeg: return {0, kHip, 0};
        case Part::Head: return {0, kNeck, 0};
        default: return {0, 0, 0};
    }
}

// Searches depth first, finishing one child's subtree before the next child, so with duplicate
// names the first in that order wins. The starting transform itself isn't tested.
Transform* FindDescendant(Transform& t, std::string_view name) {
    for (Transform* child : t.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Matches without regard to case. "RunAttack" contains both "attack" and "run" and becomes Punch,
// because "attack" stands earlier in the table. A name with no keyword keeps PoseChoice's default
// motion. A trailing 2 selects the left side, so "Punch2" is a left punch.
PoseChoice PoseFor(std::string_view name) {
    std::string lower(name);
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    PoseChoice choice;
    for (const Keyword& k : kKeywords)
        if (lower.find(k.word) != std::string::npos) {
            choice.motion = k.motion;
            break;
        }
    choice.left = !lower.empty() && lower.back() == '2';
    return choice;
}

void FigurePose::Capture(Transform& root) {
    root_ = root.id();
    captured_ = true;
    float lowest = 0;
    bool any = false;
    for (int p = 0; p < PartCount; ++p) {
        Slot& s = parts_[p];
        Transform* t = FindDescendant(root, kPartNames[p]);
        s.transform = t;
        if (!t) continue;
        s.restPosition = t->localPosition();
        s.restRotation = t->localRotation();
        // Estimates the part's lower edge: kHip below the centre for a leg, half a unit for the
        // others. A leg centred at 0.35 gives 0 and a body centred at 1 gives 0.5, so the ground
        // is at 0.
        const float foot = s.restPosition.y - (p == LeftLeg || p == RightLeg ? kHip : 0.5f);
        // The first part found replaces the starting 0, so a figure whose parts all lie above 0
        // still gets its real lowest point.
        lowest = any ? std::min(lowest, foot) : foot;
        any = true;
    }
    groundY_ = lowest;
}

void FigurePose::Apply(Transform& root, std::span<const PoseSample> samples) {
    float total = 0;
    for (const PoseSample& s : samples) total += std::max(0.0f, s.weight);
    // With no positive weight there is nothing to blend, and dividing by total would fail; the
    // figure stays as it is.
    if (total <= 0) return;
    held_.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        held_[i].clip.assign(samples[i].clip);
        held_[i].phase = samples[i].phase;
        held_[i].weight = samples[i].weight;
    }
    // Captures once per root. Capturing again on a posed figure would make that pose the new rest
    // pose.
    if (!captured_ || root_ != root.id()) Capture(root);

    for (int p = 0; p < PartCount; ++p) {
        Slot& slot = parts_[p];
        Transform* t = slot.transform.get();
        if (!t) continue;
        glm::vec3 position{0.0f};
        // An all-zero quaternion is the empty sum. Its dot product with the first rotation is 0,
        // so that one is added unflipped and sets the sign for the rest.
        glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
        for (const PoseSample& s : samples) {
            if (s.weight <= 0) continue;
            const Motion m = MotionOf(s.choice, static_cast<Part>(p), s.phase);
            const glm::quat turn = EulerToQuat(m.euler);
            const glm::vec3 pivot = m.aboutGround ? glm::vec3(0, groundY_, 0) : slot.restPosition + JointOffset(static_cast<Part>(p));
            // Turns the part's centre around the joint so that the joint stays put. An arm centred
            // at height 1 has its joint at 1.3; turned 90 degrees about X, its centre ends at
            // height 1.3 and 0.3 to the front or back.
            const glm::vec3 pos = pivot + turn * (slot.restPosition - pivot) + m.shift;
            glm::quat rot = turn * slot.restRotation;
            if (glm::dot(rot, rotation) < 0) rot = -rot;  // blend along the shorter way
            // Dividing by total lets weights sum to anything: 1 and 3 count as 0.25 and 0.75.
            const float w = s.weight / total;
            position += pos * w;
            rotation += rot * w;
        }
        t->SetLocalPosition(position);
        // A weighted sum of different unit quaternions is shorter than 1, so it must be normalized
        // to be a rotation again.
        t->SetLocalRotation(glm::normalize(rotation));
    }
}

}  // namespace engine
