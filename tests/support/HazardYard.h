#pragma once
// The hazard yards of the game's scene files (and scenes built in code) on the kit's game, with the
// shipped asset folder: templates, clip lists and sounds.
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/BuildOrder.h"
#include "engine/Simulation.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneFile.h"
#include "support/Game.h"

namespace hazard_testing {

using namespace engine;

inline std::string Yard(const char* name) { return std::string("assets/scenes/") + name + ".json"; }

struct HazardYard : testkit::Game {
    // Loads a yard file as scene `index`.
    void Load(const char* yard, int index = 40) {
        sim.AddScene(index, std::string(yard) + std::to_string(index), SceneFromFile(Yard(yard)));
        sim.LoadScene(index);
    }
    void LoadBuilt(int index, SceneBuilder build) {
        sim.AddScene(index, "Built" + std::to_string(index), std::move(build));
        sim.LoadScene(index);
    }

    Ref<GameObject> Spawn(const char* templ, glm::vec3 at, glm::quat rotation = {1, 0, 0, 0}) {
        return Instantiate(*sim.engine().templates().Find(templ), at, rotation);
    }
    // Objects of the scene (active or not, not queued for removal) whose name starts with `prefix`.
    int CountNamed(const std::string& prefix) {
        int n = 0;
        for (auto& o : sim.scene().objects())
            if (o->name().rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

}  // namespace hazard_testing
