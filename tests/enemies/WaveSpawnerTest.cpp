/*
 * Drives the wave spawners on a simulated clock and checks when, where and how many enemies
 * appear. A SpawnerSetup holds the inputs; SpawnerScene turns them into templates, tagged points,
 * a hero and a camera with the spawner, then loads the scene. Each test adjusts the setup or the
 * loaded spawner, advances the simulation and counts the children of the spawner's enemyParent.
 * Changes made to the spawner after loading take effect only if they come before the spawn they
 * are meant to influence, so the tests that make them rely on a start wait.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawner2.h"
#include "engine/Simulation.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

struct SpawnerSetup {
    std::vector<glm::vec3> points = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    std::string pointTag = "CellMate";
    bool withPlayer = true;
    glm::vec3 playerAt{0, 0, 100};
    int eneCount = 3;
    int startWait = 2;
    // The gap between two spawns is spawnWait plus waveWait, so the defaults give 0.5 + 1 = 1.5
    // seconds, after a first spawn at 2 seconds.
    float spawnWait = 0.5f;
    int waveWait = 1;
    bool random = false;
    bool enabled = true;
    int templates = 1;
};

// A level frame with a "MainCamera" carrying one wave spawner of type S.
template <class S>
struct SpawnerScene {
    // Must stay declared before sim: members are initialised in declaration order, and sim binds
    // to a part of game.
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Ref<S> spawner;
    Ref<GameObject> player;

    explicit SpawnerScene(const SpawnerSetup& setup) {
        std::vector<Ref<GameObject>> kinds;
        for (int i = 0; i < setup.templates; ++i) {
            GameObject& t = sim.engine().templates().Create("Guard" + std::to_string(i));
            t.SetTag("Enemy");
            kinds.push_back(&t);
        }
        // The builder reads setup by reference, so it has to run while the constructor's argument
        // is alive; the LoadScene call at the end of this constructor sees to that. The template
        // list is captured by copy.
        sim.AddScene(3, "Level", [&, kinds](Scene& s) {
            for (std::size_t i = 0; i < setup.points.size(); ++i) {
                GameObject& p = s.CreateObject("Point" + std::to_string(i));
                p.SetTag(setup.pointTag);
                p.transform().SetPosition(setup.points[i]);
                // Each point gets its own heading, 0, 30, 60 degrees and so on, so a copy's
                // rotation tells which point it came from.
                p.transform().SetEulerAngles({0, 30.0f * static_cast<float>(i), 0});
            }
            GameObject& hero = s.CreateObject("Hero");
            hero.transform().SetPosition(setup.playerAt);
            player = &hero;
            GameObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            S& sp = cam.AddComponent<S>();
            // The hero object exists either way; without this assignment only the spawner's
            // reference to it is empty.
            if (setup.withPlayer) sp.Player = &hero;
            sp.enemies = kinds;
            sp.eneCount = setup.eneCount;
            sp.startWait = setup.startWait;
            sp.spawnWait = setup.spawnWait;
            sp.waveWait = setup.waveWait;
            sp.randomSpawnPositions = setup.random;
            // Set while the scene is still being built, so a spawner switched off here is never
            // enabled during the load.
            sp.SetEnabled(setup.enabled);
            spawner = &sp;
        });
        sim.LoadScene(3);
    }

    // World positions in child order, which the tests read as the order of spawning. It needs
    // enemyParent to exist, so call it only after the scene has loaded.
    std::vector<glm::vec3> spawned() {
        std::vector<glm::vec3> out;
        for (Transform* child : spawner->enemyParent->transform().children()) out.push_back(child->position());
        return out;
    }
    std::size_t count() { return spawner->enemyParent->transform().childCount(); }
};

TEST(WaveSpawner, SpawnsAfterStartWaitThenEverySpawnPlusWaveWaitTakingPointsInTurn) {
    SpawnerScene<EnemySpawner> level(SpawnerSetup{});
    // One frame's length, used as the margin around each due time so that rounding to whole frames
    // can't decide the result.
    const double f = level.sim.frameTime();
    level.sim.Advance(2.0 - 2 * f);
    EXPECT_EQ(level.count(), 0u);
    // Now at 2 seconds plus one frame, just past the start wait.
    level.sim.Advance(3 * f);
    ASSERT_EQ(level.count(), 1u);
    // Now two frames short of 3.5 seconds, when the second spawn is due (2 + 1.5). The next
    // advance ends two frames past it.
    level.sim.Advance(1.5 - 3 * f);
    EXPECT_EQ(level.count(), 1u);
    level.sim.Advance(4 * f);
    EXPECT_EQ(level.count(), 2u);
    level.sim.Advance(1.5);
    EXPECT_EQ(level.count(), 3u);
    level.sim.Advance(10);
    ASSERT_EQ(level.count(), 3u);  // eneCount reached 0
    EXPECT_EQ(level.spawner->eneCount, 0);
    auto at = level.spawned();
    EXPECT_EQ(at[0], glm::vec3(0, 0, 0));
    EXPECT_EQ(at[1], glm::vec3(10, 0, 0));
    EXPECT_EQ(at[2], glm::vec3(20, 0, 0));
}

TEST(WaveSpawner, CopiesTakeTheSpawnPointsRotationAndLiveUnderEnemies) {
    SpawnerSetup setup;
    setup.startWait = 0;
    setup.eneCount = 2;
    // The lambda runs on the spot to switch the tag before the scene is built, because this
    // spawner type is given its points under a different tag. The returned copy lives until the
    // constructor has finished.
    SpawnerScene<EnemySpawner2> level([&] { setup.pointTag = "PolicePos"; return setup; }());
    // With no start wait the spawns fall due at about 0 and 1.5 seconds, so 2 seconds covers both.
    level.sim.Advance(2);
    ASSERT_EQ(level.count(), 2u);
    Transform* second = level.spawner->enemyParent->transform().children()[1];
    EXPECT_NEAR(second->eulerAngles().y, 30.0f, 1e-3);
    EXPECT_EQ(level.spawner->enemyParent->name(), "Enemies");
    EXPECT_EQ(second->gameObject().tag(), "Enemy");
}

// The due point is used only when a hero is set and more than 5 away. Otherwise the next point in
// the list is taken, or the previous one when the due point is last: due 2 of three points gives
// point 1 at x = 10. The neighbour's own distance to the hero is not considered, and a lone point
// has no neighbour, so it is used as it is.
TEST(WaveSpawner, NeighbourIsTakenWhenTheHeroIsNearTheDuePoint) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        bool withPlayer;
        glm::vec3 hero;
        int due;
        glm::vec3 expected;
    };
    const std::vector<glm::vec3> three = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    const Case cases[] = {
        {"hero far from the due point", three, true, {0, 0, 100}, 1, {10, 0, 0}},
        {"hero near the first point", three, true, {1, 0, 0}, 0, {10, 0, 0}},
        {"hero near a middle point", three, true, {10, 0, 4}, 1, {20, 0, 0}},
        {"hero near the last point", three, true, {20, 0, 0}, 2, {10, 0, 0}},
        {"hero exactly 5 away counts as near", three, true, {0, 0, 5}, 0, {10, 0, 0}},
        {"neighbour taken even when the hero is near it too", three, true, {5, 0, 0}, 0, {10, 0, 0}},
        {"no hero always takes the neighbour", three, false, {0, 0, 0}, 0, {10, 0, 0}},
        {"a single point is used even with the hero near", {{3, 0, 3}}, true, {3, 0, 3}, 0, {3, 0, 3}},
        {"a single point without a hero", {{3, 0, 3}}, false, {0, 0, 0}, 0, {3, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpawnerSetup setup;
        setup.points = c.points;
        setup.withPlayer = c.withPlayer;
        setup.playerAt = c.hero;
        setup.eneCount = 1;
        setup.startWait = 1;
        SpawnerScene<EnemySpawner> level(setup);
        // Set after loading but within the one second start wait, so the first spawn already sees
        // this index.
        level.spawner->currentSpawnPosition = c.due;
        // Long enough for the spawn at 1 second and too short for a second one.
        level.sim.Advance(1.1);
        ASSERT_EQ(level.count(), 1u);
        EXPECT_EQ(level.spawned()[0], c.expected);
    }
}

TEST(WaveSpawner, RandomPositionsStartAtPointZeroAndNeverDrawTheLastPoint) {
    SpawnerSetup setup;
    setup.points = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    setup.random = true;
    // Many draws make a false failure very unlikely: if the draws are even, 59 of them miss a
    // given one of three points with a chance of about (2/3)^59. The hero stands 100 away, so the
    // near-hero rule doesn't move any spawn.
    setup.eneCount = 60;
    setup.startWait = 0;
    setup.spawnWait = 0;
    setup.waveWait = 0;
    setup.templates = 3;
    SpawnerScene<EnemySpawner> level(setup);
    level.sim.Advance(3);
    auto at = level.spawned();
    ASSERT_EQ(at.size(), 60u);
    EXPECT_EQ(at[0], glm::vec3(0, 0, 0));
    std::set<float> xs;
    for (auto& p : at) xs.insert(p.x);
    // Point 3 at x = 30 must be absent: four points give draws from indices 0 to 2.
    EXPECT_EQ(xs, (std::set<float>{0, 10, 20}));
    // A copy keeps its template's name, so distinct names count the templates that were drawn.
    std::set<std::string> kinds;
    for (Transform* t : level.spawner->enemyParent->transform().children()) kinds.insert(t->gameObject().name());
    EXPECT_GT(kinds.size(), 1u);  // templates are drawn, not always the first
}

TEST(WaveSpawner, NonPositiveCountCreatesNothingAfterStartWait) {
    for (int n : {0, -2}) {
        SCOPED_TRACE(n);
        SpawnerSetup setup;
        setup.eneCount = n;
        SpawnerScene<EnemySpawner> level(setup);
        level.sim.Advance(5);
        EXPECT_EQ(level.count(), 0u);
        // Shows that the sequence has ended, not that it is still waiting with nothing spawned.
        EXPECT_FALSE(level.spawner->IsSequenceRunning("SpawnWaves"));
    }
}

TEST(WaveSpawner, SwitchedOffAtLoadHasItsParentAndPointsButWaitsForBeingSwitchedOn) {
    SpawnerSetup setup;
    setup.enabled = false;
    setup.startWait = 1;
    SpawnerScene<EnemySpawner> level(setup);
    ASSERT_TRUE(GameObject::Find("Enemies"));
    // Finding the points doesn't depend on being enabled; only the wave itself does.
    EXPECT_EQ(level.spawner->spawnObjects.size(), 3u);
    level.sim.Advance(5);
    EXPECT_EQ(level.count(), 0u);
    level.spawner->SetEnabled(true);
    // The start wait counts from the moment of enabling: the 5 seconds spent switched off don't
    // shorten it.
    level.sim.Advance(1.1);
    EXPECT_EQ(level.count(), 1u);
}

// The count stays at its default of 3, so it is the empty list and not a used-up count that ends
// the wave.
TEST(WaveSpawner, NothingToSpawnFromOrNowhereToSpawnEndsTheWave) {
    struct Case {
        const char* what;
        int templates;
        std::vector<glm::vec3> points;
    };
    const Case cases[] = {{"no templates", 0, {{0, 0, 0}}}, {"no spawn points", 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpawnerSetup setup;
        setup.templates = c.templates;
        setup.points = c.points;
        setup.startWait = 0;
        SpawnerScene<EnemySpawner> level(setup);
        level.sim.Advance(2);
        EXPECT_EQ(level.count(), 0u);
        EXPECT_FALSE(level.spawner->IsSequenceRunning("SpawnWaves"));
    }
}

TEST(WaveSpawner, ReSpawnStartsASecondWaveBesideTheFirstSharingTheCount) {
    SpawnerSetup setup;
    setup.eneCount = 2;
    setup.startWait = 1;
    setup.spawnWait = 1;
    setup.waveWait = 1;
    SpawnerScene<EnemySpawner> level(setup);
    level.sim.Advance(1.1);  // first wave spawned once
    level.spawner->reSpawnEnemies(4);
    // The count is replaced, not added to: one enemy was still owed, yet the result is 4 and not
    // 5.
    EXPECT_EQ(level.spawner->eneCount, 4);
    level.sim.Advance(20);
    // Both waves count down the same number, each after its own spawn, so together they may
    // overshoot by one; both then end.
    EXPECT_GE(level.count(), 5u);
    // One enemy from before the call plus the four new ones gives 5; one overshoot gives 6.
    EXPECT_LE(level.count(), 6u);
    EXPECT_LE(level.spawner->eneCount, 0);
    EXPECT_FALSE(level.spawner->IsSequenceRunning("SpawnWaves"));
}

TEST(WaveSpawner, TimeScaleZeroHoldsTheWave) {
    SpawnerScene<EnemySpawner> level(SpawnerSetup{});
    Time::SetTimeScale(0);
    level.sim.Advance(10);
    EXPECT_EQ(level.count(), 0u);
    Time::SetTimeScale(1);
    level.sim.Advance(2.1);
    // The start wait of 2 seconds still has to pass in full, since no scaled time went by during
    // the hold.
    EXPECT_EQ(level.count(), 1u);
}

}  // namespace
