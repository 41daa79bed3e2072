// The gunmen, walkers and vehicles of the last yards act in their shipped scenes: the gunmen on the
// wall by the main gate come out at the fifteenth kill and fire, the marshal outside the gate walks
// his round, the car on the road beyond the climbing wall leaves at the bend, the bike stops at the
// road block.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "enemies/CharterScript1.h"
#include "enemies/charterstopbike.h"
#include "hero/HeroController.h"
#include "support/StoryLevel.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

struct Mover {
    int scene;
    std::string object;
    std::string what;
    // Holds once the mover has done its part, given how far west and east it has been since "play".
    std::function<bool(const Ref<GameObject>&, float west, float east)> done;
    int kills = 0;  // the kill count set on "play", for a mover the kills bring on
};

const Mover kMovers[] = {
    {19, "Gate gunmen/Gunman west", "comes out at the fifteenth kill and fires",
     [](const Ref<GameObject>& o, float, float) {
         return o->activeInHierarchy() && GameObject::Find("Gate gunmen/Gunman west/FireSpark");
     },
     15},
    {20, "Gate marshal", "walks his round to its far end",
     [](const Ref<GameObject>& o, float west, float east) {
         return o->GetComponent<CharterScript1>()->enabled() && west < -7.5f && east > 7.5f;
     }},
    {22, "Passing car", "leaves the game at the bend", [](const Ref<GameObject>& o, float, float) { return !o->activeSelf(); }},
    {22, "Bike", "stops for good at the road block",
     [](const Ref<GameObject>& o, float, float) {
         const float x = o->transform().position().x, block = GameObject::Find("Road block")->transform().position().x;
         return !o->GetComponent<charterstopbike>()->enabled() && x > block && x < block + 3.5f;
     }},
};

void PrintTo(const Mover& m, std::ostream* os) { *os << m.object; }

class StoryYardsTest : public testing::TestWithParam<Mover> {};

TEST_P(StoryYardsTest, ActsInItsScene) {
    const Mover& m = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, m.scene));
    if (m.kills) HeroController::KilledEnemyCount = m.kills;
    sim.Step();
    Ref<GameObject> o = GameObject::Find(m.object);
    ASSERT_TRUE(o) << "no \"" << m.object << "\" in scene " << m.scene;
    float west = o->transform().position().x, east = west;
    const double until = Time::time() + 20;
    while (!m.done(o, west, east) && Time::time() < until) {
        sim.Step();
        if (!o->activeSelf()) continue;
        west = std::min(west, o->transform().position().x);
        east = std::max(east, o->transform().position().x);
    }
    EXPECT_TRUE(m.done(o, west, east)) << m.object << " " << m.what << " (from x " << west << " to " << east << ")";
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoryYardsTest, testing::ValuesIn(kMovers), [](const auto& info) {
    std::string name = "Scene" + std::to_string(info.param.scene) + "_" + info.param.object;
    std::erase_if(name, [](char c) { return c == ' ' || c == '/'; });
    return name;
});

}  // namespace
