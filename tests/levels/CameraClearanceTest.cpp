// The level camera as the bot plays: walking through every doorway of the first three levels (and
// back through the cell doors), and through every story level by its winning plan, each frame the
// camera stands in no wall, every wall between it and the hero is fading, its heading and its
// bearing around the hero move by no more than a few degrees a frame, and the hero stands in the
// middle third across and the lower half of the picture.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "hero/CameraSight.h"
#include "hero/SmoothFollow.h"
#include "levels/Autoplay.h"
#include "support/Game.h"
#include "support/StoryPlans.h"

using namespace engine;
namespace bot = testing_support;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kNearPlaneBall = 0.1f;  // the camera's own room: what its near plane needs
constexpr float kMostTurnPerFrame = 5.0f;  // degrees, at 60 frames a second

// Whether any renderer of the object or its children is drawn solid.
bool DrawnSolid(GameObject& o) {
    for (Renderer* r : o.GetComponents<Renderer>())
        if (r->enabled() && r->fade >= 1.0f) return true;
    for (Transform* child : o.transform().children())
        if (child->gameObject().activeInHierarchy() && DrawnSolid(child->gameObject())) return true;
    return false;
}

// Degrees from a to b the shorter way round.
float Turn(float a, float b) {
    float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
    return std::abs(d);
}

float Yaw(glm::vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }

// What went wrong first, and how often, over a run.
struct Fault {
    int frames = 0;
    std::string first;
};

struct Watch {
    int frames = 0;
    Fault inWall, hidden, jumps, offFrame;
    float mostTurn = 0;
    bool started = false;
    float lastYaw = 0, lastBearing = 0;
    std::uint64_t lastFrame = 0;

    static void Note(Fault& fault, const std::string& what) {
        if (fault.frames++ == 0) fault.first = what;
    }

    void Look(GameObject& eye, GameObject& hero) {
        const glm::vec3 at = eye.transform().position();
        const glm::vec3 waist = hero.transform().position() + glm::vec3(0, 1.0f, 0);
        std::ostringstream where;
        where.precision(3);
        where << "at " << Time::time() << " s, hero (" << waist.x << ", " << waist.z << "), camera (" << at.x << ", "
              << at.y << ", " << at.z << ")";
        ++frames;
        for (const Ref<Collider>& c : Physics::OverlapSphere(at, kNearPlaneBall))
            if (!game::camera_sight::IsFigure(c->gameObject())) Note(inWall, "camera inside " + c->gameObject().name() + " " + where.str());
        for (glm::vec3 from = at;;) {
            RaycastHit hit;
            const glm::vec3 to = waist - from;
            if (glm::length(to) < 0.05f || !Physics::Raycast(from, glm::normalize(to), hit, glm::length(to))) break;
            GameObject& struck = hit.gameObject();
            if (!hit.collider->isTrigger && !game::camera_sight::IsFigure(struck) && DrawnSolid(struck))
                Note(hidden, struck.name() + " hides the hero " + where.str());
            from = hit.point + glm::normalize(to) * 0.02f;
        }
        const float yaw = Yaw(eye.transform().forward());
        const float bearing = Yaw(at - waist);
        if (started) {
            // A bot step may run more than one frame: the turn is shared out over them.
            const auto framesRun = static_cast<float>(std::max<std::uint64_t>(1, Time::frameCount() - lastFrame));
            const float turn = std::max(Turn(lastYaw, yaw), Turn(lastBearing, bearing)) / framesRun;
            mostTurn = std::max(mostTurn, turn);
            if (turn > kMostTurnPerFrame) Note(jumps, "the camera swings " + std::to_string(turn) + " degrees " + where.str());
        }
        started = true;
        lastFrame = Time::frameCount();
        lastYaw = yaw;
        lastBearing = bearing;
        const glm::vec3 p = eye.GetComponent<Camera>()->WorldToScreenPoint(waist);
        if (p.z <= 0 || p.x < kWidth / 3.0f || p.x > kWidth * 2 / 3.0f || p.y > kHeight / 2.0f || p.y < kHeight * 0.05f)
            Note(offFrame, "the hero is at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ") " + where.str());
    }
};

// Plays `plan` in `scene` and watches the camera from "play" until the level ends.
Watch Play(int scene, const game::autoplay::Plan& plan) {
    Screen::SetSize(kWidth, kHeight);
    testkit::Game game;
    Simulation& sim = game.sim;
    sim.LoadScene(scene);
    bot::LevelBot player(sim, plan);
    Watch watch;
    while (Time::time() < 200) {
        player.Step();
        Ref<GameObject> hero = GameObject::Find("Player");
        Ref<GameObject> eye = GameObject::Find("Level camera");
        if (!player.played() || Time::time() - player.playedAt() < 0.5) continue;
        if (!hero || !eye || !hero->activeInHierarchy() || player.goal() >= player.plan().size()) break;
        Ref<game::SmoothFollow> follow = eye->GetComponent<game::SmoothFollow>();
        if (!follow->target || !game::camera_sight::IsPartOf(follow->target->gameObject(), hero->transform())) break;  // a finale's own view
        watch.Look(*eye, *hero);
    }
    return watch;
}

void Expect(const Watch& w) {
    std::printf("%d frames watched, the most turn in a frame %.2f degrees\n", w.frames, w.mostTurn);
    EXPECT_GT(w.frames, 60);
    for (const Fault* f : {&w.inWall, &w.hidden, &w.jumps, &w.offFrame}) EXPECT_EQ(f->frames, 0) << "first " << f->first;
}

struct Walk {
    const char* name;
    int scene;
    game::autoplay::Plan plan;
};

// Through each doorway of the first three levels and, where the plan allows, back.
const Walk kDoorwayWalks[] = {
    {"level1_out_and_back", 3, {bot::StrikeCellmate(1), bot::Fight(1), bot::WalkTo("Cellmate"), bot::PickUp("Rod")}},
    {"level2", 4, *game::autoplay::WinningPlan(4)},
    {"level3", 5, *game::autoplay::WinningPlan(5)},
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

class DoorwayCamera : public ::testing::TestWithParam<Walk> {};

TEST_P(DoorwayCamera, StaysOutOfTheWallsAndKeepsItsSide) { Expect(Play(GetParam().scene, GetParam().plan)); }

INSTANTIATE_TEST_SUITE_P(FirstLevels, DoorwayCamera, ::testing::ValuesIn(kDoorwayWalks),
                         [](const auto& info) { return std::string(info.param.name); });

class StoryCamera : public ::testing::TestWithParam<int> {};

TEST_P(StoryCamera, StaysOutOfTheWallsAndKeepsItsSide) { Expect(Play(GetParam(), *game::autoplay::WinningPlan(GetParam()))); }

INSTANTIATE_TEST_SUITE_P(StoryLevels, StoryCamera, ::testing::Range(3, 23),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
