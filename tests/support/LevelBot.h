#pragma once
// A player for headless tests of the joystick levels. Each frame it reads the scene (the hero, the
// foes, the objects its plan names) and answers with what a player would do: it holds the
// on-screen joystick through the stick source the pad uses, and taps "play" and the fight buttons
// with the pointer. What to do in a level is a plan: an ordered list of goals, each played until
// it is reached, then the next. A level is added by writing its plan, not code.
//
// The plan vocabulary (helpers below build the goals):
//   Fight(n)             fight every foe in reach, going to the nearest live one (the cellmate
//                        excepted), until the kill count is at least n
//   WalkTo("X")          walk to the object named X (through doorways and around walls)
//   PickUp("X")          walk into the object named X until it is gone (taken by the hero)
//   StrikeCellmate(n)    strike the object named "Cellmate" until n blows have landed (the third
//                        blow fails the level, so n is 1 or 2)
//   Use("B", "X")        walk up to the object named X and press fight button B ("Rod",
//                        "WallBreak", "Key", "punchBtn", ...) until X gives way: its collider is
//                        off, its body no longer kinematic, or it swings open (the button must be
//                        showing: pick the tool up first, or start with it in hand); after a few
//                        presses without effect it steps back and comes again
//   Wait(s)              stand still for s seconds (Wait() for ever: to lose on time)
// A level is added as a row of the table in tests/support/StoryPlans.h: its scene and its plan,
// e.g. {"scene6", 6, {StrikeCellmate(1), Fight(2), PickUp("Key"), Use("Key", "Room 10 door"),
// Fight(6), PickUp("Cash")}}. Give the objects a plan names their own names in the level file.
// The bot taps "play" first, and after the last goal stands still. With LEVELBOT_TRACE set in the
// environment it prints its goal, the hero's position and the kills once a second.
//
// Walking uses a guide: an object of the bot's own with a NavMeshAgent that runs a short way ahead
// of the hero over the navigation mesh; the bot steers the hero after it with the stick.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenRect.h"
#include "enemies/EnemyController.h"
#include "hero/DoorRotate.h"
#include "hero/HeroController.h"

namespace testing_support {

struct Goal {
    enum class Act { Fight, WalkTo, PickUp, StrikeCellmate, Use, Wait };
    Act act;
    std::string object;  // the object named by WalkTo, PickUp and Use
    std::string button;  // the fight button of Use
    int count = 0;       // kills of Fight, blows of StrikeCellmate
    double seconds = 0;  // of Wait
};
using Plan = std::vector<Goal>;

inline Goal Fight(int kills) { return {Goal::Act::Fight, "", "", kills}; }
inline Goal WalkTo(std::string object) { return {Goal::Act::WalkTo, std::move(object), ""}; }
inline Goal PickUp(std::string object) { return {Goal::Act::PickUp, std::move(object), ""}; }
inline Goal StrikeCellmate(int blows) { return {Goal::Act::StrikeCellmate, "", "", blows}; }
inline Goal Use(std::string button, std::string object) { return {Goal::Act::Use, std::move(object), std::move(button)}; }
inline Goal Wait(double seconds = std::numeric_limits<double>::infinity()) {
    return {Goal::Act::Wait, "", "", 0, seconds};
}

class LevelBot {
public:
    LevelBot(engine::Simulation& sim, Plan plan) : sim_(sim), plan_(std::move(plan)) {
        engine::Joystick::SetStickSource([this] { return stick_; });
    }
    ~LevelBot() { engine::Joystick::SetStickSource({}); }
    LevelBot(const LevelBot&) = delete;
    LevelBot& operator=(const LevelBot&) = delete;

    bool played() const { return played_; }
    double playedAt() const { return playedAt_; }
    // The goal being played (plan().size() once the plan is through).
    std::size_t goal() const { return goal_; }
    const Plan& plan() const { return plan_; }

    // Runs each simulation frame the bot advances (sim.Step() unless set): a benchmark puts a timer
    // around the frames here, so the bot's own thinking is not counted.
    using FrameRunner = std::function<void(engine::Simulation&)>;
    void SetFrameRunner(FrameRunner run) { runFrame_ = std::move(run); }

    // Plays one frame (or the two frames of a tap).
    void Step() {
        if (!played_) {
            TapPlay();
        } else if (goal_ < plan_.size() && Hero() && engine::Time::time() - playedAt_ > kSettle) {
            Trace();
            if (Play(plan_[goal_])) NextGoal();
        } else {
            stick_ = {};
        }
        if (!tapped_) Frame();
        tapped_ = false;
    }

private:
    using Ref = engine::Ref<engine::GameObject>;

    static constexpr float kReach = 1.1f;        // inside the foes' stopping distance
    static constexpr float kToolReach = 0.5f;    // from the near face of a wall or door to the hero
    static constexpr double kPressEvery = 0.45;  // seconds between presses
    static constexpr float kGuideLead = 1.2f;    // how far the guide runs ahead of the hero
    static constexpr double kSettle = 0.2;       // after "play", for the hero to start
    static constexpr int kPressesBeforeBackOff = 4;
    static constexpr float kBackOff = 1.5f;      // metres of stepping back from a tool's target
    static constexpr double kStuck = 1.0;        // seconds without headway
    static constexpr float kGuideLost = 3.0f;    // further than this, it comes back to the hero

    Ref Hero() const { return engine::GameObject::Find("Player"); }
    glm::vec3 HeroAt() const { return Hero()->transform().position(); }
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    void Trace() {
        static const bool on = std::getenv("LEVELBOT_TRACE") != nullptr;
        const double now = engine::Time::time();
        if (!on || now - lastTrace_ < 1.0) return;
        lastTrace_ = now;
        const glm::vec3 at = HeroAt();
        const glm::vec3 guide = guide_ ? guide_->transform().position() : at;
        std::printf("bot %6.1f s  goal %zu  hero (%.1f, %.1f)  guide (%.1f, %.1f)  kills %d  stick (%.2f, %.2f)\n",
                    now - playedAt_, goal_, at.x, at.z, guide.x, guide.z, game::HeroController::KilledEnemyCount,
                    stick_.x, stick_.y);
    }

    void NextGoal() {
        ++goal_;
        goalStart_ = engine::Time::time();
        stick_ = {};
    }

    bool Play(const Goal& g) {
        switch (g.act) {
            case Goal::Act::Fight: return FightUntil(g.count);
            case Goal::Act::WalkTo: {
                Ref o = engine::GameObject::Find(g.object);
                return !o || WalkTo(o->transform().position(), kReach);
            }
            case Goal::Act::PickUp: {
                Ref o = engine::GameObject::Find(g.object);
                if (!o || !o->activeInHierarchy()) return !o;
                WalkTo(o->transform().position(), 0.0f);
                return false;
            }
            case Goal::Act::StrikeCellmate: return StrikeCellmate(g.count);
            case Goal::Act::Use: return UseOn(g.button, g.object);
            case Goal::Act::Wait: stick_ = {}; return engine::Time::time() - goalStart_ >= g.seconds;
        }
        return true;
    }

    // The tap a finger makes on a 3D button seen through the "Main Camera".
    void Frame() { runFrame_ ? runFrame_(sim_) : sim_.Step(); }
    // Down in one frame, up in the next.
    void Tap(glm::vec2 at) {
        sim_.PointerDown(at);
        Frame();
        sim_.PointerUp(at);
        Frame();
    }

    void TapPlay() {
        Ref play = engine::GameObject::Find("dialogs/MD/play");
        if (!play || !play->activeInHierarchy()) return;
        auto camera = engine::Camera::main();
        Tap(glm::vec2(camera->WorldToScreenPoint(play->transform().position())));
        tapped_ = played_ = true;
        playedAt_ = goalStart_ = engine::Time::time();
    }
    void Press(const std::string& operation) {
        Ref button = engine::GameObject::Find("controllers/Btns/btn_" + operation);
        if (!button || !button->activeInHierarchy()) return;
        Tap(button->GetComponent<engine::ScreenRect>()->centerPixels());
        tapped_ = true;
        lastPress_ = engine::Time::time();
    }
    bool CanPress() const { return engine::Time::time() - lastPress_ >= kPressEvery; }
    void Punch() {
        if (CanPress()) Press(punchLeft_ ? "punchBtn2" : "punchBtn"), punchLeft_ = !punchLeft_;
    }

    // The hero's turn (radians, positive to the right) to face `target`.
    float AngleTo(glm::vec3 target) const {
        glm::vec3 to = target - HeroAt(), forward = Hero()->transform().forward();
        to.y = forward.y = 0;
        if (glm::length(to) < 1e-4f) return 0;
        to = glm::normalize(to), forward = glm::normalize(forward);
        return std::atan2(forward.z * to.x - forward.x * to.z, glm::dot(forward, to));
    }

    // Turns towards `target` with the stick's x and walks when facing it; true when there.
    bool SteerTo(glm::vec3 target, float within) {
        const float distance = Flat(target, HeroAt());
        if (distance <= within) {
            stick_ = {};
            return true;
        }
        const float angle = AngleTo(target);
        // Nearly behind, the angle's sign flips from frame to frame: always turn right then.
        stick_.x = std::abs(angle) > 2.5f ? 1.0f : std::clamp(angle / 0.4f, -1.0f, 1.0f);
        stick_.y = std::abs(angle) < 0.5f ? std::clamp(distance / 2.0f, 0.35f, 1.0f) : 0.0f;
        return false;
    }

    // Goes to `target` after the guide; true once within `within` of it.
    bool WalkTo(glm::vec3 target, float within) {
        const glm::vec3 at = HeroAt();
        if (Flat(at, target) <= within) {
            stick_ = {};
            return true;
        }
        engine::NavMeshAgent* agent = Guide();
        if (!agent || !agent->isOnNavMesh()) return SteerTo(target, within);
        const glm::vec3 guideAt = guide_->transform().position();
        const double now = engine::Time::time();
        if (Flat(guideAt, at) > kGuideLost) agent->Warp(at);
        agent->SetDestination(target);
        agent->isStopped = Flat(guideAt, at) > kGuideLead;
        // Past the guide's end of the path (the target off the mesh, inside a wall): straight on.
        const bool guideDone = agent->hasPath() && agent->remainingDistance() < 0.3f && Flat(guideAt, at) < 0.4f;
        // A guide that makes no headway for a while is put back at the hero, who goes straight on.
        if (guideDone || Flat(guideAt, headwayAt_) > 0.2f) {
            headwayAt_ = guideAt;
            headwayTime_ = now;
        } else if (now - headwayTime_ > kStuck) {
            agent->Warp(at);
            straightUntil_ = now + kStuck;
            headwayTime_ = now;
        }
        if (now < straightUntil_) return SteerTo(target, within), false;
        SteerTo(guideDone ? target : guideAt, within > 0 && guideDone ? within : 0.1f);
        return false;
    }

    engine::NavMeshAgent* Guide() {
        if (!guide_) {
            guide_ = &sim_.scene().CreateObject("bot guide");
            guide_->transform().SetPosition(HeroAt());
            auto& agent = guide_->AddComponent<engine::NavMeshAgent>();
            agent.speed = 3.0f;
            agent.Warp(HeroAt());
        }
        return guide_->GetComponent<engine::NavMeshAgent>().get();
    }

    static bool Alive(const Ref& foe) {
        auto enemy = foe->GetComponent<game::EnemyController>();
        return foe->name() != "Cellmate" && enemy && enemy->enemylifecount > 0;
    }

    Ref NearestFoe() const {
        Ref best;
        float bestDistance = std::numeric_limits<float>::max();
        for (const char* tag : {"PoliceMan", "Enemy"})
            for (auto& foe : engine::GameObject::FindGameObjectsWithTag(tag)) {
                const float d = Flat(foe->transform().position(), HeroAt());
                if (Alive(foe) && d < bestDistance) best = foe, bestDistance = d;
            }
        return best;
    }

    bool FightUntil(int kills) {
        if (game::HeroController::KilledEnemyCount >= kills) return true;
        Ref foe = NearestFoe();
        if (!foe) {
            stick_ = {};
            return false;
        }
        const glm::vec3 foeAt = foe->transform().position();
        if (Flat(foeAt, HeroAt()) > kReach) {
            WalkTo(foeAt, kReach);
            return false;
        }
        stick_ = {};
        Punch();
        return false;
    }

    bool StrikeCellmate(int blows) {
        if (3 - game::HeroController::lifeenemylevel4 >= blows) return true;
        Ref cellmate = engine::GameObject::Find("Cellmate");
        if (!cellmate) return true;
        if (WalkTo(cellmate->transform().position(), kReach) && CanPress()) Press("punchBtn");
        return false;
    }

    // A wall or door has given way once its collider is off, its body falls or it swings.
    static bool GaveWay(const Ref& o) {
        if (!o || !o->activeInHierarchy()) return true;
        if (auto box = o->GetComponent<engine::BoxCollider>(); box && !box->enabled()) return true;
        if (auto body = o->GetComponent<engine::Rigidbody>(); body && !body->isKinematic) return true;
        auto door = o->GetComponent<game::DoorRotate>();
        return door && door->enabled();
    }

    bool UseOn(const std::string& button, const std::string& name) {
        Ref target = engine::GameObject::Find(name);
        if (GaveWay(target)) return pressesWithoutEffect_ = 0, true;
        // A tool already touching its target strikes nothing: step back now and then and come again.
        if (backingOff_) {
            backingOff_ = !WalkTo(backOffTo_, 0.3f);
            return false;
        }
        const glm::vec3 at = target->transform().position(), size = target->transform().lossyScale();
        if (!WalkTo(at, kToolReach + 0.5f * std::min(size.x, size.z))) return false;
        if (pressesWithoutEffect_ >= kPressesBeforeBackOff) {
            pressesWithoutEffect_ = 0;
            glm::vec3 away = HeroAt() - at;
            away.y = 0;
            backOffTo_ = HeroAt() + glm::normalize(away) * kBackOff;
            backingOff_ = true;
            return false;
        }
        // Face it, then strike.
        const float angle = AngleTo(at);
        stick_ = {std::abs(angle) > 0.15f ? std::clamp(angle / 0.4f, -1.0f, 1.0f) : 0.0f, 0.0f};
        if (stick_.x == 0 && CanPress()) Press(button), ++pressesWithoutEffect_;
        return false;
    }

    engine::Simulation& sim_;
    Plan plan_;
    std::size_t goal_ = 0;
    double goalStart_ = 0, playedAt_ = -1, lastPress_ = -1.0, lastTrace_ = -1.0;
    glm::vec3 headwayAt_{0.0f};
    double headwayTime_ = 0, straightUntil_ = 0;
    glm::vec3 backOffTo_{0.0f};
    bool backingOff_ = false;
    int pressesWithoutEffect_ = 0;
    glm::vec2 stick_{0.0f};
    Ref guide_;
    FrameRunner runFrame_;
    bool played_ = false, tapped_ = false, punchLeft_ = false;
};

}  // namespace testing_support
