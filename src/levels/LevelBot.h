#pragma once
// The autoplay bot: plays a level by its plan (levels/AutoplayPlan.h, which says how) through the
// same joystick and button input a player uses.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "combat/heroattack.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/ui/Joystick.h"
#include "hero/HeroController.h"
#include "levels/AutoplayPlan.h"

namespace engine {
class NavMeshAgent;
}

namespace game::autoplay {

class LevelBot {
public:
    LevelBot(engine::Simulation& sim, Plan plan) : sim_(sim), plan_(std::move(plan)) {
        engine::Joystick::SetStickSource([this] { return stick_; });
    }
    ~LevelBot() { engine::Joystick::SetStickSource({}); }
    LevelBot(const LevelBot&) = delete;
    LevelBot& operator=(const LevelBot&) = delete;

    // Plays by touch alone: one finger held on the on-screen joystick from the start of play to the
    // end (where the stick's push puts it, its middle when the bot stands), another tapping "play"
    // and the fight and tool buttons, so both are down in the frames of a press. No key, no stick
    // source.
    void UseFingers() {
        fingers_ = true;
        engine::Joystick::SetStickSource({});
    }

    // Presses the fight buttons no more often than every `seconds` (a slower player's hand).
    void PressNoFasterThan(double seconds) { pressEvery_ = seconds; }

    bool played() const { return played_; }
    double playedAt() const { return playedAt_; }
    // The goal being played (plan().size() once the plan is through).
    std::size_t goal() const { return goal_; }
    const Plan& plan() const { return plan_; }
    // The set-up's kill count: heroattack::EnemyCount in the roster levels, else
    // HeroController::KilledEnemyCount.
    int kills() const { return roster_ ? game::heroattack::EnemyCount : game::HeroController::KilledEnemyCount; }

    // Runs each simulation frame the bot advances (sim.Step() unless set): a benchmark puts a timer
    // around the frames here, so the bot's own thinking is not counted.
    using FrameRunner = std::function<void(engine::Simulation&)>;
    void SetFrameRunner(FrameRunner run) { runFrame_ = std::move(run); }

    // Plays one frame (or the two frames of a tap).
    void Step();

private:
    using Ref = engine::Ref<engine::GameObject>;

    static constexpr float kReach = 1.1f;        // inside the joystick foes' stopping distance
    static constexpr float kRosterReach = 1.4f;  // inside the melee foes' 1.5 and the front ray's 2
    static constexpr float kFacing = 0.15f;      // radians off the target that still strike it
    static constexpr float kToolReach = 0.5f;    // from the near face of a wall or door to the hero
    static constexpr float kRosterToolReach = 1.0f;  // from a roster wall's or door's face, inside the front ray's 2
    static constexpr double kPressEvery = 0.45;  // seconds between presses, unless slowed
    static constexpr float kGuideLead = 1.2f;    // how far the guide runs ahead of the hero
    static constexpr double kSettle = 0.2;       // after "play", for the hero to start
    static constexpr int kPressesBeforeBackOff = 4;
    static constexpr float kBackOff = 1.5f;      // metres of stepping back from a tool's target or a stuck foe
    static constexpr double kBackOffTime = 2.0;  // seconds of stepping back at most
    static constexpr float kStuckFoe = 2.5f;     // a foe this near but out of sight stands in a wall
    static constexpr double kStuck = 1.0;        // seconds without headway
    static constexpr float kGuideLost = 3.0f;    // further than this, it comes back to the hero

    Ref Hero() const { return engine::GameObject::Find("Player"); }
    glm::vec3 HeroAt() const { return Hero()->transform().position(); }
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    void Trace();

    // The joystick hero's damage meter (50 is death); 0 in roster levels, which have none.
    static float Damage();
    void NextGoal();
    bool Play(const Goal& g);

    // One simulation frame, through the benchmark's runner when one is set.
    void Frame() {
        if (fingers_) PlaceStickFinger();
        runFrame_ ? runFrame_(sim_) : sim_.Step();
    }
    static constexpr std::int64_t kStickFinger = 1, kTapFinger = 2;
    void PlaceStickFinger();
    // Down in one frame, up in the next.
    void Tap(glm::vec2 at);

    // The tap a finger makes on a 3D button seen through the "Main Camera".
    void TapPlay();
    // Taps the fight button; false when it is not showing (its move is under way).
    bool Press(const std::string& operation);
    bool CanPress() const { return engine::Time::time() - lastPress_ >= pressEvery_; }
    void Punch();
    float Reach() const { return roster_ ? kRosterReach : kReach; }

    // Turns on the spot towards `target`; true once facing it.
    bool Face(glm::vec3 target);

    // The hero's turn (radians, positive to the right) to face `target`.
    float AngleTo(glm::vec3 target) const;

    // Turns towards `target` with the stick's x and walks when facing it; true when there.
    bool SteerTo(glm::vec3 target, float within);

    // Goes to `target` after the guide; true once within `within` of it.
    bool WalkTo(glm::vec3 target, float within);
    engine::NavMeshAgent* Guide();
    static bool Alive(const Ref& foe);
    Ref NearestFoe() const;
    bool FightUntil(int kills);

    // Nothing stands between the hero and the foe (the roster hero's rays stop at walls and doors,
    // and a foe across a wall is no foe in reach).
    bool InSight(const Ref& foe) const;

    // Blows landed on the cellmate: the joystick cellmate's lives lost, the roster slot 2's blows.
    int CellmateBlows() const;
    bool StrikeCellmate(int blows);

    // The pickup named `name`: an object with a collider (not, say, the HUD's counter of that
    // name), shown or hidden.
    engine::GameObject* FindPickup(const std::string& name) const;

    // Waits for the pickup to show, then walks into it until it is taken.
    bool PickUp(const std::string& name);

    // Steps back from `from` for a while (until there, or for kBackOffTime).
    void StepBackFrom(glm::vec3 from);
    // True while stepping back.
    bool BackingOff();

    // A wall or door has given way once its collider is off, its body falls, or it swings or turns
    // (a lock: from how it stood when the goal began).
    bool GaveWay(const Ref& o);

    // The point of a wall's or door's footprint nearest the hero: a wide door is reached anywhere
    // along its face, not only at its middle.
    glm::vec3 NearestPointOf(const engine::GameObject& target) const;
    bool UseOn(const std::string& button, const std::string& name);

    engine::Simulation& sim_;
    Plan plan_;
    std::size_t goal_ = 0;
    double goalStart_ = 0, playedAt_ = -1, lastPress_ = -1.0, lastTrace_ = -1.0;
    double pressEvery_ = kPressEvery;
    glm::vec3 headwayAt_{0.0f};
    double headwayTime_ = 0, straightUntil_ = 0;
    glm::vec3 backOffTo_{0.0f};
    double backOffUntil_ = 0;
    bool backingOff_ = false, pickupSeen_ = false, roster_ = false;
    std::optional<glm::quat> targetTurn_;  // how Use's target stood when the goal began
    int pressesWithoutEffect_ = 0;
    glm::vec2 stick_{0.0f};
    Ref guide_;
    FrameRunner runFrame_;
    bool played_ = false, tapped_ = false, punchLeft_ = false;
    bool fingers_ = false, stickDown_ = false;
    glm::vec2 stickAt_{0.0f};
};

}  // namespace game::autoplay
