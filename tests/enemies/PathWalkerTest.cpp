// The path walkers: their stepping, their markers, the zombies' barrier and the scripted scenes.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/CharterScript.h"
#include "enemies/CharterScript1.h"
#include "enemies/charterscript2.h"
#include "enemies/charterscript3.h"
#include "enemies/charterscript4.h"
#include "enemies/charterscript5.h"
#include "enemies/charterstopbike.h"
#include "enemies/gernatee.h"
#include "engine/DebugDraw.h"
#include "support/HazardYard.h"

namespace {

using namespace engine;
using namespace game;
using hazard_testing::HazardYard;

// A walker of the given member on a zigzag path of `points` waypoints (so that the way straight
// back to the start passes no other waypoint), in a scene built in code with nothing for its ray
// to meet.
struct Track : HazardYard {
    Ref<GameObject> walker;
    std::vector<glm::vec3> waypoints;

    Track(const char* member, int points, int scene = 40) {
        // This speed is static, and the scene speed test further down has scenes that keep
        // whatever value they find, so it goes back to 6 before the load; a walker could otherwise
        // inherit 1 from an earlier test.
        CharterScript::speed = 6;
        LoadBuilt(scene, [&, member, points](Scene& s) {
            GameObject& route = s.CreateObject("Path");
            for (int i = 0; i < points; ++i) {
                GameObject& p = s.CreateObject("Point" + std::to_string(i), &route.transform());
                // Three points give (0, 0, 0), (2, 0, 2) and (0, 0, 4). The straight way from the
                // last to the first runs along x = 0 and stays 2 units clear of waypoint 1, so
                // looping and turning back give different visit lists.
                p.transform().SetPosition({2.0f * (i % 2), 0, 2.0f * i});
                waypoints.push_back(p.transform().position());
            }
            GameObject& w = s.CreateObject("Walker");
            w.AddComponent<Animation>().controller = AssetLibrary::Get().Find<AnimationController>("walker");
            w.AddComponent(*ComponentRegistry::Find(member));
            // Assigned before the path is, because walk() finds the component through this ref.
            walker = &w;
            walk().pathsGiven = &route;
        });
    }
    PathWalker& walk() { return *walker->GetComponent<PathWalker>(); }
    glm::vec3 at() { return walker->transform().position(); }

    // The waypoints the walker reaches, in order, until `count` are listed.
    std::vector<int> Visits(std::size_t count, int frameLimit = 4000) {
        // If the frame limit comes first, the list is returned short, so a stuck walker fails the
        // caller's comparison instead of hanging the test.
        std::vector<int> visits;
        for (int f = 0; f < frameLimit && visits.size() < count; ++f) {
            // A waypoint is listed again only after a different one, so the several frames a
            // walker spends within kReached of one point count as a single visit.
            for (int i = 0; i < static_cast<int>(waypoints.size()); ++i)
                if (glm::distance(at(), waypoints[i]) < PathWalker::kReached && (visits.empty() || visits.back() != i))
                    visits.push_back(i);
            // Stepping after the check lists the starting waypoint before any movement. It also
            // means the walker is one frame past its last listed arrival when the function
            // returns.
            sim.Step();
        }
        return visits;
    }
};

struct WayCase {
    const char* member;
    std::vector<int> visits;
};

TEST(PathWalkerTest, PingPongOrLoopToTheStart) {
    // The end points appear once per turn: 1, 2, 1 and not 1, 2, 2, 1. Nine entries cover two
    // round trips, so turning back correctly just once is not enough.
    const std::vector<int> pingPong = {0, 1, 2, 1, 0, 1, 2, 1, 0};
    const WayCase cases[] = {
        {"CharterScript", pingPong}, {"charterscript2", pingPong}, {"charterscript3", pingPong},
        {"charterscript4", pingPong}, {"charterscript5", pingPong}, {"charterstopbike", pingPong},
        {"CharterScript1", {0, 1, 2, 0, 1, 2, 0}},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.member);
        Track track(c.member, 3);
        EXPECT_EQ(track.Visits(c.visits.size()), c.visits);
    }
}

TEST(PathWalkerTest, StepsAtItsSpeedFacingTheWaypointAtItsOwnHeight) {
    Track track("CharterScript1", 3);  // speed 2
    // Off the path and one unit above it, so a walker that aimed at the waypoint itself would tilt
    // downward and lose height.
    track.walker->transform().SetPosition({3, 1, 0});
    track.sim.Step();
    // Set after the first frame, so nothing done in that frame can replace the chosen target.
    track.walk().counter = 1;  // toward (2, 0, 2)
    const glm::vec3 from = track.at();
    track.sim.Step(6);
    // Six frames at speed 2 cover 2 * 6 / 60 = 0.2 units. Waypoint 1 is more than 2 units away, so
    // no arrival or turn falls inside the measured stretch.
    EXPECT_NEAR(glm::distance(track.at(), from), 2.0f * 6 / 60.0f, 1e-4f);
    const glm::vec3 ahead = track.walker->transform().forward();
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    // The height is dropped from both ends, leaving the level direction to the waypoint.
    EXPECT_GT(glm::dot(ahead, glm::normalize(glm::vec3(2, 0, 2) - glm::vec3(from.x, 0, from.z))), 0.999f);
}

TEST(PathWalkerTest, SwitchedOffStopsAndResumesTowardTheSameWaypoint) {
    Track track("CharterScript1", 3);
    track.Visits(2);  // at waypoint 1, heading for 2
    // Ten frames at speed 2 are a third of a unit on a leg about 2.8 long, so the walker is
    // stopped well between two waypoints.
    track.sim.Step(10);
    track.walk().SetEnabled(false);
    const glm::vec3 stopped = track.at();
    track.sim.Step(60);
    EXPECT_EQ(track.at(), stopped);
    track.walk().SetEnabled(true);
    track.sim.Step();
    EXPECT_EQ(track.walk().counter, 2);
    // Waypoint 1 lies at z = 2 and waypoint 2 at z = 4, so a growing z means the walk goes on
    // forward and has not restarted or turned back.
    EXPECT_GT(track.at().z, stopped.z);
}

TEST(PathWalkerTest, PathsOfFewerThanTwoWaypointsStandStill) {
    for (int points : {0, 1}) {
        SCOPED_TRACE(points);
        Track track("CharterScript", points);
        // Away from the origin, where a single waypoint would lie, so that walking to it would
        // show as movement.
        track.walker->transform().SetPosition({1, 0, 1});
        track.sim.Step(60);
        EXPECT_EQ(track.at(), glm::vec3(1, 0, 1));
    }
}

TEST(PathWalkerTest, FrontRayIsDrawnInRedAtTheMembersLength) {
    const std::pair<const char*, float> lengths[] = {{"CharterScript", 3}, {"charterscript4", 1}, {"CharterScript1", 6}};
    // The switch is shared by the whole program, so it is turned off again at the end for the
    // tests that follow.
    DebugDraw::SetEnabled(true);
    for (auto [member, length] : lengths) {
        SCOPED_TRACE(member);
        Track track(member, 3);
        track.sim.Step();
        ASSERT_FALSE(DebugDraw::lines().empty());
        // The latest line drawn is taken as the walker's ray; anything drawn earlier in the list
        // is ignored.
        const DebugDraw::Line& ray = DebugDraw::lines().back();
        EXPECT_EQ(ray.color, DebugDraw::kRed);
        EXPECT_NEAR(glm::distance(ray.from, ray.to), length, 1e-5f);
    }
    DebugDraw::SetEnabled(false);
}

// A marker box across the walker's way, `ahead` units in front of its ray's origin.
GameObject& PutMarker(Track& track, const char* name, float ahead, const char* tag = nullptr) {
    GameObject& m = track.sim.scene().CreateObject(name);
    if (tag) m.SetTag(tag);
    m.AddComponent<BoxCollider>().size = {4, 4, 0.2f};
    // This places the centre of the box. It is 0.2 deep, so for a walker facing along z the near
    // face is 0.1 closer: 2.5 ahead is met at 2.4, inside a ray of 3.
    m.transform().SetPosition(track.at() + track.walk().frontoffSets + track.walker->transform().forward() * ahead);
    return m;
}

TEST(PathWalkerTest, HeldByThePoliceCarFlagButStillReactingToItsMarker) {
    Track track("CharterScript", 3);
    track.sim.Step();
    // Raised after one normal frame, so the walker already faces waypoint 1 when it is held.
    track.walk().isCollideWithPoliceCar = true;
    const glm::vec3 held = track.at();
    track.sim.Step(30);
    EXPECT_EQ(track.at(), held);
    // Being held is not enough to start the attack clip; the marker placed next must do that. The
    // ray therefore has to be cast even on frames in which the walker may not move.
    EXPECT_FALSE(track.walker->GetComponent<Animation>()->IsPlaying("attack"));
    PutMarker(track, "ZoombieStop", 1.0f);
    track.sim.Step();
    EXPECT_EQ(track.at(), held);
    EXPECT_TRUE(track.walker->GetComponent<Animation>()->IsPlaying("attack"));
    EXPECT_TRUE(CharterScript::lifeBarChecker);
}

struct MarkerCase {
    const char* member;
    const char* name;
    const char* tag;
    float ahead;  // within the member's ray
    // A function per row, because the reaction shows in different places: the object is switched
    // off, the component is switched off, or a static flag of the class goes up.
    std::function<bool(Track&)> acted;
};

TEST(PathWalkerTest, EachMemberStopsAtItsOwnMarkerOnly) {
    const MarkerCase cases[] = {
        {"charterscript2", "boxend", nullptr, 2.5f, [](Track& t) { return !t.walker->activeSelf(); }},
        {"charterstopbike", "Stop", "enemystop", 2.5f, [](Track& t) { return !t.walk().enabled(); }},
        {"CharterScript", "ZoombieStop", nullptr, 2.5f, [](Track&) { return CharterScript::lifeBarChecker; }},
        {"charterscript5", "ZoombieStop", nullptr, 2.5f, [](Track&) { return charterscript5::lifeBarChecker; }},
        {"charterscript4", "stopGirl", nullptr, 0.8f, [](Track&) { return charterscript4::checker; }},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.member);
        {  // its marker: acts, and does not move
            Track track(c.member, 3);
            // From (0, 0, 1) toward waypoint 2 at (0, 0, 4) the way is straight along +z, the
            // direction an unturned walker already faces. The marker, placed by the current
            // forward axis, thus stays in the ray once walking starts.
            track.walker->transform().SetPosition({0, 0, 1});
            track.walk().counter = 2;
            PutMarker(track, c.name, c.ahead, c.tag);
            const glm::vec3 before = track.at();
            track.sim.Step(2);
            EXPECT_TRUE(c.acted(track));
            EXPECT_EQ(track.at(), before);
        }
        {  // another collider in the way: it walks on
            // The last three rows read static flags that the block above has just raised, so this
            // block also depends on a new Track starting with them down.
            Track track(c.member, 3);
            track.walker->transform().SetPosition({0, 0, 1});
            track.walk().counter = 2;
            PutMarker(track, "Crate", c.ahead);
            const glm::vec3 before = track.at();
            track.sim.Step(2);
            EXPECT_FALSE(c.acted(track));
            EXPECT_GT(track.at().z, before.z);
        }
    }
}

TEST(PathWalkerTest, BikeStopsForGoodAndCarLeavesTheGame) {
    HazardYard yard;
    yard.Load("WalkersYard");
    // Both are looked up before the run, so the car can still be reached through its ref after it
    // has been switched off.
    Ref<GameObject> bike = GameObject::Find("Bike");
    Ref<GameObject> car = GameObject::Find("Car");
    yard.RunFor(5);
    EXPECT_FALSE(bike->GetComponent<charterstopbike>()->enabled());
    const glm::vec3 parked = bike->transform().position();
    // The expected place is 10 - 0.1 - 3 = 6.9, with 0.1 allowed either way.
    EXPECT_NEAR(parked.z, 10 - 0.1f - 3, 0.1f);  // its ray's length before the stop
    EXPECT_FALSE(car->activeSelf());
    yard.RunFor(2);
    EXPECT_EQ(bike->transform().position(), parked);
}

struct Zombies : HazardYard {
    Ref<GameObject> zombie, zombie5;

    Zombies() {
        // These flags are static and would carry a grenade from an earlier test into this yard, so
        // they are lowered before the scene loads.
        gernatee::chunkstart = gernatee::geernadestart = false;
        Load("WalkersYard");
        zombie = GameObject::Find("Zombie");
        zombie5 = GameObject::Find("Zombie5");
    }
    // Steps until both zombies stand at the barrier.
    void WalkToTheBarrier() {
        // Ends early once both attack clips play, and after 900 frames (15 seconds) in any case.
        // It reports nothing when the limit is hit, so a test that depends on the arrival has to
        // check for it.
        for (int i = 0; i < 900 && !(zombie->GetComponent<Animation>()->IsPlaying("attack") &&
                                     zombie5->GetComponent<Animation>()->IsPlaying("attack"));
             ++i)
            sim.Step();
    }
};

TEST(ZombieTest, AtTheBarrierItAttacksInPlaceAndLivesWithoutAGrenade) {
    Zombies yard;
    yard.WalkToTheBarrier();
    ASSERT_TRUE(yard.zombie->GetComponent<Animation>()->IsPlaying("attack"));
    EXPECT_TRUE(CharterScript::lifeBarChecker);
    EXPECT_TRUE(charterscript5::lifeBarChecker);
    // Exactly one frame's time, not a sum over the walk to the barrier.
    EXPECT_EQ(CharterScript::timeSpawn, static_cast<float>(yard.sim.frameTime()));
    const glm::vec3 standing = yard.zombie->transform().position();
    yard.RunFor(3);
    EXPECT_EQ(yard.zombie->transform().position(), standing);
    EXPECT_TRUE(yard.zombie->activeSelf());
    EXPECT_EQ(CharterScript::gernatecount, 0);
}

TEST(ZombieTest, DiesTwoSecondsIntoAGrenadesFuseAnywhereAndIsCountedOnce) {
    Zombies yard;
    yard.WalkToTheBarrier();
    // The distance shows that the zombies react to the shared grenade state and not to how near
    // the blast is.
    yard.Spawn("Grenade", {60, 1, 60});  // far away
    yard.RunFor(1.9);
    EXPECT_TRUE(yard.zombie->activeSelf());
    // Now 2.1 seconds after the throw. The grenade itself bursts at 1.5 seconds, so the deaths
    // come about half a second after the burst.
    yard.RunFor(0.2);
    EXPECT_FALSE(yard.zombie->activeSelf());
    EXPECT_FALSE(yard.zombie5->activeSelf());
    yard.RunFor(2);
    // Two more seconds leave time for a second count to show up. Each class keeps its own static
    // counter, so each must read 1 and not 2.
    EXPECT_EQ(CharterScript::gernatecount, 1);
    EXPECT_EQ(charterscript5::gernatecount, 1);
}

TEST(ZombieTest, AGrenadePastItsFuseKillsNoZombieArrivingLater) {
    Zombies yard;
    yard.Spawn("Grenade", {60, 1, 60});
    // The burst at 1.5 seconds lowers geernadestart, so zombies that reach the barrier after 1.6
    // seconds find no burning fuse.
    yard.RunFor(1.6);  // burst before the zombies reach the barrier
    yard.WalkToTheBarrier();
    // Longer than the 2 seconds in which a burning grenade would have killed them.
    yard.RunFor(3);
    EXPECT_TRUE(yard.zombie->activeSelf());
    EXPECT_EQ(CharterScript::gernatecount, 0);
}

TEST(StorySceneTest, GunfireSceneRunsOncePerLevel) {
    HazardYard yard;
    yard.Load("WalkersYard");
    charterscript3& soldier = *GameObject::Find("Soldier")->GetComponent<charterscript3>();
    charterscript3& second = *GameObject::Find("Soldier2")->GetComponent<charterscript3>();
    // Waits at most 10 seconds for the static checker, which goes up when a soldier's scene
    // begins. The times below count from that frame.
    for (int i = 0; i < 600 && !charterscript3::checker; ++i) yard.sim.Step();
    ASSERT_TRUE(charterscript3::checker);
    EXPECT_TRUE(soldier.IsSequenceRunning("attacksoldier"));
    yard.RunFor(1.05);
    EXPECT_TRUE(soldier.gunsound->activeSelf());
    EXPECT_TRUE(soldier.chunks1->activeSelf());
    EXPECT_FALSE(soldier.chunks2->activeSelf());
    yard.RunFor(0.65);  // chunks 2, 3 and 4 with the blood
    EXPECT_TRUE(soldier.chunks4->activeSelf());
    EXPECT_TRUE(soldier.zombieblood->activeSelf());
    // 1.9 seconds into the scene: 1.05 + 0.65 + 0.2. The one "death" sound comes from the soldier,
    // while the clip plays on zoombieMota.
    yard.RunFor(0.2);
    EXPECT_TRUE(soldier.zoombieMota->GetComponent<Animation>()->IsPlaying("death"));
    EXPECT_EQ(yard.sounds().Count("death", "Soldier"), 1u);
    // At 2.9 seconds the last chunk is out, the gun sound has ended and the buttons are hidden.
    yard.RunFor(1.0);
    EXPECT_TRUE(soldier.chunks10->activeSelf());
    EXPECT_FALSE(soldier.gunsound->activeSelf());
    EXPECT_FALSE(soldier.bgbuttons->activeSelf());
    // At 4.5 seconds the buttons are back, which ends the scene for the player.
    yard.RunFor(1.6);
    EXPECT_TRUE(soldier.bgbuttons->activeSelf());
    // The second soldier has reached the marker too by now, and stands there without a scene of
    // its own.
    const glm::vec3 waiting = second.transform().position();
    yard.RunFor(1.0);
    EXPECT_EQ(second.transform().position(), waiting);
    EXPECT_FALSE(second.IsSequenceRunning("attacksoldier"));
}

TEST(StorySceneTest, GirlsSceneRunsOncePerLevelAndAgainInTheNext) {
    HazardYard yard;
    // Loaded under number 40 so that the same scene can be loaded again by number further down.
    yard.Load("WalkersYard", 40);
    for (int i = 0; i < 600 && !charterscript4::checker; ++i) yard.sim.Step();
    ASSERT_EQ(yard.logged("ok"), 1u);
    charterscript4& brute = *GameObject::Find("Brute")->GetComponent<charterscript4>();
    yard.RunFor(1.05);
    EXPECT_TRUE(brute.GetComponent<Animation>()->IsPlaying("idle"));
    EXPECT_TRUE(brute.comondogirl->GetComponent<Animation>()->IsPlaying("death"));
    EXPECT_FALSE(brute.btns->activeSelf());
    yard.RunFor(2.0);
    EXPECT_EQ(yard.logged("ok2"), 1u);
    EXPECT_TRUE(brute.btns->activeSelf());
    yard.RunFor(3.0);  // the second brute is at the marker too
    EXPECT_EQ(yard.logged("ok"), 2u);  // "ok" and "ok2" only: no second scene
    // The brute reference belongs to the scene being replaced here, so nothing below may use it.
    // The loop that follows also needs this load to lower the static checker, or it would end at
    // once.
    yard.sim.LoadScene(40);
    for (int i = 0; i < 600 && !charterscript4::checker; ++i) yard.sim.Step();
    // The log runs on across the load: "ok" and "ok2" from the first scene plus a new "ok" make 3.
    EXPECT_EQ(yard.logged("ok"), 3u);
}

struct SpeedCase {
    std::vector<int> scenes;  // played in this order
    float speed;              // CharterScript's speed in the last
};

TEST(CharterScriptTest, SpeedIsSetPerSceneAndCarriedIntoOthers) {
    // Scenes 3, 6 and 11 set 6, and 4, 5, 7, 10, 12 and 17 set 1. Scene 18 sets nothing: after 4
    // it still has 1, after 3 it has 6, and played first it has the starting 6. The row {5, 3}
    // shows a setting scene overriding a carried value.
    const SpeedCase cases[] = {
        {{3}, 6}, {{6}, 6}, {{11}, 6}, {{4}, 1}, {{5}, 1}, {{7}, 1}, {{10}, 1}, {{12}, 1}, {{17}, 1},
        {{4, 18}, 1}, {{17, 18}, 1}, {{3, 18}, 6}, {{11, 18}, 6}, {{5, 3}, 6}, {{18}, 6},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.scenes.back());
        // A new yard for each row keeps the static speed of one row out of the next; within a row
        // it must carry over from scene to scene.
        HazardYard yard;  // the speed as the game starts
        for (int scene : c.scenes)
            yard.LoadBuilt(scene, [](Scene& s) { s.CreateObject("Zombie").AddComponent<CharterScript>(); });
        EXPECT_EQ(CharterScript::speed, c.speed);
    }
}

}  // namespace
