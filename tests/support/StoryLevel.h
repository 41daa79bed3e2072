#pragma once
// A story level of the build order, started the way a player starts it: loaded, its mission dialog
// waited for, and "play" tapped through the camera that shows it.
#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "support/LevelFixture.h"

namespace testing_support {

// True when "play" was offered within 10 s of game time and tapped; 30 frames then pass.
inline bool StartStoryLevel(engine::Simulation& sim, int scene) {
    level_testing::InstallTestAdverts();
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(game::RegisterBuildOrder(sim.engine()).empty());
    sim.LoadScene(scene);
    engine::Ref<engine::GameObject> play;
    while (!(play = engine::GameObject::Find("dialogs/MD/play")) && engine::Time::time() < 10) sim.Step();
    if (!play) return false;
    sim.Tap(glm::vec2(engine::Camera::main()->WorldToScreenPoint(play->transform().position())));
    sim.Step(30);
    return true;
}

}  // namespace testing_support
