/*
 * Tests agents walking on a mesh built from box colliders when a scene loads. The fixture's Load
 * puts down a floor, walls and one agent; a test then sets a destination, lets simulated time pass
 * and checks where the agent ended. Along the way tests switch off, slide or topple a door, or
 * hide and move the agent. The last test builds its own simulations, with settings or scenes that
 * can give no mesh.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/DebugDraw.h"
#include "engine/Simulation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

struct Box {
    glm::vec3 center, size;
    // Looks from above only: the point takes the box's own height, so y never matters. The margin
    // widens every side, so a wall 0.5 thick with a margin of 0.2 covers everything less than 0.45
    // from its middle line.
    bool contains(glm::vec3 p, float margin) const {
        const glm::vec3 d = glm::abs(glm::vec3(p.x, center.y, p.z) - center);
        return d.x < size.x * 0.5f + margin && d.z < size.z * 0.5f + margin;
    }
};

// A 20 x 20 floor with its top at y = 0, and walls standing on it.
constexpr Box kFloor{{0, -0.5f, 0}, {20, 1, 20}};

// Sizes the collider and leaves the object's scale alone. The returned object lets a caller add
// more to it, such as an obstacle.
GameObject& AddBox(Scene& s, const char* name, const Box& box) {
    GameObject& o = s.CreateObject(name);
    o.transform().SetPosition(box.center);
    o.AddComponent<BoxCollider>().size = box.size;
    return o;
}

// Holds the simulation and the walker of the scene loaded last. Load can be called several times
// in one test: it registers scene 0 again and points agent at the new walker, so settings made on
// the former agent are gone.
class NavigationScene : public ::testing::Test {
protected:
    // Builds the floor, the given walls and an agent at `start`, and loads the scene.
    void Load(const std::vector<Box>& walls, glm::vec3 start, std::function<void(Scene&)> extra = {}) {
        // The arguments are captured by value, so the builder does not depend on them outliving
        // Load.
        sim.AddScene(0, "Nav", [=, this](Scene& s) {
            AddBox(s, "Floor", kFloor);
            for (const Box& w : walls) AddBox(s, "Wall", w);
            GameObject& walker = s.CreateObject("Walker");
            walker.transform().SetPosition(start);
            agent = &walker.AddComponent<NavMeshAgent>();
            if (extra) extra(s);
        });
        sim.LoadScene(0);
        // A fatal failure here leaves Load, not the test that called it.
        ASSERT_TRUE(Navigation::Find() && Navigation::Find()->isBuilt());
    }
    glm::vec3 position() const { return agent->transform().position(); }
    // Leaves height out, so that goals given at floor level compare with the agent wherever its
    // origin sits.
    float FlatDistance(glm::vec3 a, glm::vec3 b) const { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

    Simulation sim;
    Ref<NavMeshAgent> agent;
};

// An L: a wall across the straight line from start to goal and a wing that closes its east end.
const std::vector<Box> kLWall = {{{1, 1, 0}, {12, 2, 0.5f}}, {{7, 1, 3}, {0.5f, 2, 6}}};

struct WalkCase {
    float stoppingDistance;
    bool retargetEveryFrame;
};

TEST_F(NavigationScene, AgentWalksAroundAnLShapedWallAndStopsWithinItsStoppingDistance) {
    // Stop on the goal, stop 1.5 short of it, and the latter again with a goal that is set anew
    // each frame.
    for (const WalkCase c : {WalkCase{0.0f, false}, WalkCase{1.5f, false}, WalkCase{1.5f, true}}) {
        SCOPED_TRACE("stoppingDistance " + std::to_string(c.stoppingDistance) + (c.retargetEveryFrame ? ", every frame" : ""));
        Load(kLWall, {2, 0, -6});
        const glm::vec3 goal(2, 0, 6);
        agent->stoppingDistance = c.stoppingDistance;
        ASSERT_TRUE(agent->SetDestination(goal));
        bool faced = false;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            // The goal shifts by 0, 1 and 2 cm in turn, so each call differs from the one before.
            // The agent must still make headway and come to rest although its path is asked for 60
            // times a second.
            if (c.retargetEveryFrame) agent->SetDestination(goal + glm::vec3(0.01f * (frame % 3), 0, 0));
            sim.Step();
            // Checked at every frame, since the end position alone would not show a shortcut
            // through a wall.
            for (const Box& w : kLWall) ASSERT_FALSE(w.contains(position(), 0.2f)) << "walked through a wall at frame " << frame;
            const glm::vec3 v = agent->velocity();
            // Judged only above 1 m/s, where the direction of travel is clear. 0.9 is the cosine
            // of about 26 degrees, and one such frame is enough.
            if (glm::length(v) > 1.0f) faced |= glm::dot(agent->transform().forward(), glm::normalize(v)) > 0.9f;
        }
        EXPECT_LE(FlatDistance(position(), goal), c.stoppingDistance + 0.1f);
        // With a stopping distance of 1.5 the agent must end between 0.5 and 1.6 from the goal. At
        // 0 this lower limit is negative and the upper one does the work.
        EXPECT_GT(FlatDistance(position(), goal), c.stoppingDistance - 1.0f) << "it should stop, not walk on to the goal";
        EXPECT_LT(glm::length(agent->velocity()), 0.05f);
        EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 0.1f);
        EXPECT_TRUE(faced) << "the agent turns to face where it walks";
    }
}

TEST_F(NavigationScene, ClosedDoorMarkedAsObstacleBlocksThePathUntilItsColliderIsSwitchedOff) {
    // A wall from edge to edge with a doorway at x in [-1, 1], closed by the door.
    const std::vector<Box> wall = {{{-5.5f, 1, 0}, {9, 2, 0.5f}}, {{5.5f, 1, 0}, {9, 2, 0.5f}}};
    Ref<BoxCollider> door;
    Load(wall, {0, 0, -6}, [&](Scene& s) {
        GameObject& d = AddBox(s, "Door", {{0, 1, 0}, {2, 2, 0.5f}});
        d.AddComponent<NavMeshObstacle>();
        // Set while the scene loads, so door can be used only after Load returns.
        door = d.GetComponent<BoxCollider>();
    });
    const glm::vec3 goal(0, 0, 6);
    agent->SetDestination(goal);
    sim.Advance(6.0);
    EXPECT_LT(position().z, -0.2f) << "the closed door lets nobody through";
    // The door's near face is at z = -0.25, so the two limits keep the agent in front of it but
    // close by.
    EXPECT_GT(position().z, -1.5f) << "the agent waits at the door, the nearest it can get";

    // Only the collider is switched off; the obstacle component stays on. No new destination is
    // set either, so the waiting agent has to find the opened way by itself.
    door->SetEnabled(false);
    sim.Advance(6.0);
    EXPECT_LE(FlatDistance(position(), goal), 0.1f);
}

TEST_F(NavigationScene, DoorPushedAsideByStepsSmallerThanACellOpensTheWayOnceClear) {
    const std::vector<Box> wall = {{{-5.5f, 1, 0}, {9, 2, 0.5f}}, {{5.5f, 1, 0}, {9, 2, 0.5f}}};
    Ref<GameObject> door;
    Load(wall, {0, 0, -6}, [&](Scene& s) {
        door = &AddBox(s, "Door", {{0, 1, 0}, {2, 2, 0.5f}});
        door->AddComponent<NavMeshObstacle>();
    });
    const glm::vec3 goal(0, 0, 6);
    agent->SetDestination(goal);
    // Gives the agent time to reach the closed door before it starts to move.
    sim.Advance(3.0);
    // 2 cm a frame, a tenth of a mesh cell: each step alone changes no cell, together they clear the doorway.
    for (int frame = 0; frame < 150; ++frame) {
        // 150 frames of 0.02 make 3 metres: the door goes from x in [-1, 1] to [2, 4], clear of
        // the doorway. Comparing it only with the frame before would miss every one of these
        // steps.
        door->transform().SetPosition(door->transform().position() + glm::vec3(0.02f, 0, 0));
        sim.Step();
    }
    sim.Advance(6.0);
    EXPECT_LE(FlatDistance(position(), goal), 0.1f);
}

// A door that falls flat in its doorway, lower than an agent's step, no longer blocks the way.
TEST_F(NavigationScene, DoorFallenFlatInItsDoorwayLetsAgentsOver) {
    const std::vector<Box> wall = {{{-5.5f, 1, 0}, {9, 2, 0.5f}}, {{5.5f, 1, 0}, {9, 2, 0.5f}}};
    Ref<GameObject> door;
    Load(wall, {0, 0, -6}, [&](Scene& s) {
        door = &AddBox(s, "Door", {{0, 1, 0}, {2, 2, 0.3f}});
        door->AddComponent<NavMeshObstacle>();
    });
    const glm::vec3 goal(0, 0, 6);
    agent->SetDestination(goal);
    sim.Advance(4.0);
    EXPECT_LT(position().z, -0.2f) << "standing, the door lets nobody through";

    // Turned by 90 degrees about x, the door is 0.3 high and 2 deep. Its centre at y = 0.15 lays
    // it on the floor, from z = 0 to 2, so it still covers the way and the agent has to walk over
    // it.
    door->transform().SetPosition({0, 0.15f, 1.0f});
    door->transform().SetEulerAngles({90, 0, 0});
    sim.Advance(6.0);
    EXPECT_LE(FlatDistance(position(), goal), 0.1f);
}

struct OffMeshCase {
    const char* what;
    glm::vec3 destination;
    glm::vec3 expected;  // where the agent ends, on the floor
};

TEST_F(NavigationScene, DestinationOffTheMeshLeadsToTheNearestReachablePoint) {
    // A sealed room in the north-west corner: its inside is mesh the agent cannot reach.
    const std::vector<Box> room = {{{-6, 1, 4}, {8, 2, 0.5f}}, {{-6, 1, 8.5f}, {8, 2, 0.5f}},
                                   {{-2, 1, 6.25f}, {0.5f, 2, 5}}, {{-9.75f, 1, 6.25f}, {0.5f, 2, 4.5f}}};
    // The expected points lie 0.4 inside the floor's edge at x = 10 and 0.4 outside the room's
    // south face at z = 3.75. From (-6, 6) that southern point is 2.65 away, while the strip
    // beyond the north wall begins about 3.15 away, so the south side wins.
    const OffMeshCase cases[] = {
        {"beyond the east edge", {30, 0, 2}, {9.6f, 0, 2}},
        {"high above the floor", {3, 6, -3}, {3, 0, -3}},
        {"inside the sealed room", {-6, 0, 6}, {-6, 0, 3.35f}},
    };
    for (const OffMeshCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(room, {0, 0, -6});
        // Accepted even though the point itself cannot be reached; the agent heads for the nearest
        // one it can.
        EXPECT_TRUE(agent->SetDestination(c.destination));
        sim.Advance(8.0);
        EXPECT_LT(FlatDistance(position(), c.expected), 0.4f)
            << "ended at " << position().x << ", " << position().z;
        EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    }
}

TEST_F(NavigationScene, AgentWhoseObjectIsSwitchedOffAndOnOrMovedWalksOnFromWhereItIs) {
    Load({}, {-6, 0, -6});
    agent->SetDestination({6, 0, 6});
    sim.Advance(1.0);
    GameObject& walker = agent->gameObject();
    walker.SetActive(false);
    // Taken right after hiding, so that any later movement shows up in the exact comparison below.
    const glm::vec3 frozen = position();
    sim.Advance(1.0);
    EXPECT_EQ(position(), frozen) << "an inactive object's agent stays put";

    walker.SetActive(true);
    EXPECT_FALSE(agent->hasPath()) << "switching off forgets the destination";
    walker.transform().SetPosition({6, 0, -6});  // placed by game code: the agent goes with it
    // Needed again, because hiding the walker dropped the first destination.
    agent->SetDestination({6, 0, 6});
    sim.Advance(6.0);
    EXPECT_LE(FlatDistance(position(), {6, 0, 6}), 0.1f);
    EXPECT_LT(std::abs(position().x - 6.0f), 0.3f) << "walked from where it was put, straight north";
}

TEST_F(NavigationScene, DebugViewShowsTheMeshOutlinesOnlyWhileItIsOn) {
    Load(kLWall, {2, 0, -6});
    // Keeps only lines in the mesh's colour, so anything else drawn in the same frame does not
    // count.
    auto meshLines = [] {
        std::vector<DebugDraw::Line> out;
        for (const auto& line : DebugDraw::lines())
            if (line.color == Navigation::kDebugColor) out.push_back(line);
        return out;
    };
    // Empties the shared list first, so that what is found comes from the step that follows.
    DebugDraw::Clear();
    sim.Step();
    EXPECT_TRUE(meshLines().empty()) << "off by default";

    DebugDraw::SetEnabled(true);
    sim.Step();
    const auto lines = meshLines();
    // Drawing is switched on for the whole program, so it is switched off before the fatal check,
    // which could otherwise leave the test with it still on.
    DebugDraw::SetEnabled(false);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines)
        for (const glm::vec3& p : {line.from, line.to}) {
            EXPECT_TRUE(kFloor.contains(p, 0.0f)) << "outline off the floor";
            // The box check above ignores height, so it is limited here to between -0.05 and 0.25.
            EXPECT_NEAR(p.y, 0.1f, 0.15f) << "outline not on the floor";
        }
}

TEST(NavigationBuild, UnusableSettingsOrNoFloorGiveNoMeshAndAClearLineWithoutCrashing) {
    struct Case {
        const char* what;
        // Changes one setting so that no mesh can be built. When it is empty, the scene gets
        // neither settings nor floor.
        std::function<void(NavMeshSettings&)> spoil;
        const char* logLine;  // nullptr: nothing is logged
    };
    const Case cases[] = {
        {"zero radius", [](NavMeshSettings& s) { s.agentRadius = 0; }, "agent radius"},
        {"slope of 95 degrees", [](NavMeshSettings& s) { s.agentMaxSlope = 95; }, "slope"},
        {"tile too large", [](NavMeshSettings& s) { s.tileSize = 400; }, "tile size"},
        {"level too large for its tiles", [](NavMeshSettings& s) { s.cellSize = 0.01f; s.tileSize = 8; }, "too large"},
        {"no floor at all", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new simulation for each case, so a log line from one case cannot satisfy the next.
        Simulation sim;
        Ref<NavMeshAgent> agent;
        sim.AddScene(0, "Bad", [&](Scene& s) {
            if (c.spoil) {
                c.spoil(s.CreateObject("Settings").AddComponent<NavMeshSettings>());
                AddBox(s, "Floor", kFloor);
            }
            agent = &s.CreateObject("Walker").AddComponent<NavMeshAgent>();
        });
        sim.LoadScene(0);
        // The navigation module is there even when the build gave nothing; only isBuilt tells the
        // difference.
        EXPECT_FALSE(Navigation::Find()->isBuilt());
        if (c.logLine) {
            EXPECT_TRUE(sim.log().Contains(c.logLine));
        }
        // Without a mesh the call is refused and leaves a log line, and the steps after it must
        // run with an agent that has nowhere to walk.
        EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
        EXPECT_TRUE(sim.log().Contains("SetDestination needs"));
        sim.Step(3);
    }
}

}  // namespace
