/*
 * Builds the figure and the controller entries that the animation tests share. MakeFigure hangs
 * the parts directly under one root, Part finds them again by name, and State and Transition fill
 * descriptors for an AnimationController.
 */
#pragma once
// A small figure for animation tests: a root with the six named parts of a standing body about
// two units tall (feet at y = -1).
#include <string>
#include <vector>

#include "engine/Simulation.h"
#include "engine/assets/Assets.h"

namespace animation_test {

using namespace engine;

inline GameObject& MakeFigure(Scene& s, const std::string& name, glm::vec3 at = {0, 0, 0}) {
    GameObject& root = s.CreateObject(name);
    root.transform().SetPosition(at);
    const std::pair<const char*, glm::vec3> parts[] = {
        {"Body", {0, 0.1f, 0}},        {"Head", {0, 0.75f, 0}},       {"LeftArm", {-0.4f, 0.2f, 0}},
        {"RightArm", {0.4f, 0.2f, 0}}, {"LeftLeg", {-0.15f, -0.6f, 0}}, {"RightLeg", {0.15f, -0.6f, 0}},
    };
    // Part positions are local, so the whole figure shifts with the root: placed at y = 1, its
    // feet stand at y = 0.
    for (auto& [part, pos] : parts) s.CreateObject(part, &root.transform()).transform().SetLocalPosition(pos);
    return root;
}

inline AnimatorStateDesc State(std::string name, float length, bool loop, std::string tag = "") {
    AnimatorStateDesc d;
    d.name = std::move(name);
    d.length = length;
    d.loop = loop;
    d.tag = std::move(tag);
    return d;
}

// With onEnd set, the transition waits for the source state to finish playing.
inline AnimatorTransitionDesc Transition(std::string from, std::string to, std::vector<AnimatorCondition> when, bool onEnd = false) {
    AnimatorTransitionDesc t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(when);
    t.onEnd = onEnd;
    return t;
}

// The result of Find is dereferenced directly, so the name must belong to a child of the figure.
inline Transform& Part(GameObject& figure, const char* name) { return *figure.transform().Find(name); }

}  // namespace animation_test
