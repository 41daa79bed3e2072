/*
 * Checks that spawners add copies of a template at a set interval until the number of objects with
 * its tag reaches a cap. A shared helper builds a yard with one spawner, runs it for a given time
 * and returns how many copies were added. The first test feeds it a table of cases for two spawner
 * types, each in a game of its own. The second runs it with time stopped, then restarts time and
 * continues in the same scene, so it needs the helper to leave that scene loaded.
 */
#include <gtest/gtest.h>

#include "enemies/Spawner1.h"
#include "enemies/Spawner9.h"
#include "engine/Simulation.h"
#include "engine/render/MeshRenderer.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

struct PopulationCase {
    const char* what;
    int preplaced;   // scene objects already carrying the template's tag
    int cap;
    float timeSpawn;
    double seconds;
    int expectedCopies;
};

template <class S>
int CopiesAfter(const PopulationCase& c, Simulation& sim) {
    GameObject& prisoner = sim.engine().templates().Create("Prisoner");
    // The copies carry this tag too and so count toward the cap, while the template itself stays
    // out of the count.
    prisoner.SetTag("Enemy");
    // The builder holds the case by reference, so scene 5 must be loaded before this call returns.
    sim.AddScene(5, "Yard", [&](Scene& s) {
        for (int i = 0; i < c.preplaced; ++i) s.CreateObject("guard").SetTag("Enemy");
        GameObject& spot = s.CreateObject("spawner");
        spot.transform().SetPosition({4, 0, 4});
        spot.AddComponent<MeshRenderer>();
        S& sp = spot.AddComponent<S>();
        sp.Objectman = &prisoner;
        sp.enemyCount = c.cap;
        sp.timeSpawn = c.timeSpawn;
    });
    sim.LoadScene(5);
    sim.Advance(c.seconds);
    return static_cast<int>(GameObject::FindGameObjectsWithTag("Enemy").size()) - c.preplaced;
}

TEST(PopulationSpawner, TopsUpToTheCapAtMostOncePerInterval) {
    // Worked through: 3.5 seconds at 1 second give copies at about 1, 2 and 3. Five seconds at 0.5
    // would allow ten, but the cap holds them at 2. Two guards under a cap of 3 leave room for
    // one.
    const PopulationCase cases[] = {
        {"one per interval", 0, 10, 1.0f, 3.5, 3},
        {"stops at the cap", 0, 2, 0.5f, 5.0, 2},
        {"pre-placed objects with the tag count", 3, 3, 0.1f, 2.0, 0},
        {"pre-placed objects fill part of the cap", 2, 3, 0.1f, 2.0, 1},
        {"no interval spawns one per frame", 0, 100, 0.0f, 10.0 / 60.0, 10},
    };
    for (const PopulationCase& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner braces end this game before the next one is created.
            testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
            Simulation& sim = game.sim;
            EXPECT_EQ(CopiesAfter<Spawner1>(c, sim), c.expectedCopies);
        }
        testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
        Simulation& sim = game.sim;  // every member of the family behaves alike
        EXPECT_EQ(CopiesAfter<Spawner9>(c, sim), c.expectedCopies);
    }
}

TEST(PopulationSpawner, StartsByLoggingAndHidingItsOwnLookAndHoldsUnderTimeScaleZero) {
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Time::SetTimeScale(0);
    const int copies = CopiesAfter<Spawner1>({"paused", 0, 10, 0.5f, 3.0, 0}, sim);
    // Restored before the checks, as the scale is shared by the whole program.
    Time::SetTimeScale(1);
    EXPECT_EQ(copies, 0);
    EXPECT_TRUE(sim.log().Contains("hi thre"));
    Ref<GameObject> spot = GameObject::Find("spawner");
    EXPECT_FALSE(spot->GetComponent<MeshRenderer>()->enabled());
    sim.Advance(1.1);
    // 1.1 seconds at 0.5 give two copies, so the paused 3 seconds were not saved up.
    ASSERT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy")[0]->transform().position(), glm::vec3(4, 0, 4));
}

}  // namespace
