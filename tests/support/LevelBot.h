#pragma once
// A player for headless tests of the joystick levels. Each frame it reads the scene (the hero, the
// cellmate, the police, the rod, the doors) and answers with what a player would do: it holds the
// on-screen joystick through the stick source the pad uses, and taps "play" and the fight buttons
// with the pointer. It plays the first story level: strike the cellmate once to wake the guards,
// beat a guard down, then walk to the rod.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenRect.h"
#include "hero/DoorRotate.h"
#include "hero/HeroController.h"

namespace testing_support {

class LevelBot {
public:
    enum class Phase { WaitForMission, StrikeCellmate, Fight, FetchRod, Done };

    explicit LevelBot(engine::Simulation& sim) : sim_(sim) {
        engine::Joystick::SetStickSource([this] { return stick_; });
    }
    ~LevelBot() { engine::Joystick::SetStickSource({}); }
    LevelBot(const LevelBot&) = delete;
    LevelBot& operator=(const LevelBot&) = delete;

    Phase phase() const { return phase_; }

    // Plays one frame (or the two frames of a tap).
    void Step() {
        switch (phase_) {
            case Phase::WaitForMission: WaitForMission(); break;
            case Phase::StrikeCellmate: StrikeCellmate(); break;
            case Phase::Fight: Fight(); break;
            case Phase::FetchRod: FetchRod(); break;
            case Phase::Done: stick_ = {}; break;
        }
        if (!tapped_) sim_.Step();
        tapped_ = false;
    }

private:
    using Ref = engine::Ref<engine::GameObject>;

    static constexpr float kReach = 1.1f;         // inside the foes' stopping distance
    static constexpr double kPunchEvery = 0.45;   // seconds between presses

    Ref Hero() const { return engine::GameObject::Find("Player"); }
    glm::vec3 HeroAt() const { return Hero()->transform().position(); }
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    // The tap a finger makes on a 3D button seen through the "Main Camera".
    void TapObject(const Ref& object) {
        auto camera = engine::Camera::main();
        sim_.Tap(glm::vec2(camera->WorldToScreenPoint(object->transform().position())));
        tapped_ = true;
    }
    void Press(const std::string& operation) {
        Ref button = engine::GameObject::Find("controllers/Btns/btn_" + operation);
        if (!button) return;
        sim_.Tap(button->GetComponent<engine::ScreenRect>()->centerPixels());
        tapped_ = true;
        lastPress_ = engine::Time::time();
    }
    bool CanPress() const { return engine::Time::time() - lastPress_ >= kPunchEvery; }

    // Turns towards `target` with the stick's x and walks when facing it; true when there.
    bool SteerTo(glm::vec3 target, float within) {
        const glm::vec3 at = HeroAt();
        glm::vec3 to = target - at;
        to.y = 0;
        const float distance = glm::length(to);
        if (distance <= within) {
            stick_ = {};
            return true;
        }
        glm::vec3 forward = Hero()->transform().forward();
        forward.y = 0;
        forward = glm::normalize(forward);
        to /= distance;
        const float angle = std::atan2(forward.z * to.x - forward.x * to.z, glm::dot(forward, to));
        stick_.x = std::clamp(angle / 0.4f, -1.0f, 1.0f);
        stick_.y = std::abs(angle) < 0.5f ? std::clamp(distance / 2.0f, 0.35f, 1.0f) : 0.0f;
        return false;
    }

    // Goes to `target`, through the doorway when the target is on its other side.
    bool WalkTo(glm::vec3 target, float within) {
        const glm::vec3 at = HeroAt();
        if (doorway_ && (at.z - doorway_->z) * (target.z - doorway_->z) < 0) {
            const float side = at.z < doorway_->z ? -1.0f : 1.0f;
            const glm::vec3 before = *doorway_ + glm::vec3(0, 0, side * 1.2f);
            if (std::abs(at.x - doorway_->x) > 0.35f && Flat(at, before) > 0.4f) return SteerTo(before, 0.3f), false;
            return SteerTo(*doorway_ - glm::vec3(0, 0, side * 1.5f), 0.3f), false;
        }
        return SteerTo(target, within);
    }

    void WaitForMission() {
        Ref play = engine::GameObject::Find("dialogs/MD/play");
        if (!play) return;
        // The doorway of the cell: the middle of its door, read before the door swings.
        if (Ref door = engine::GameObject::Find("Cell door"))
            if (door->transform().childCount() > 0) {
                doorway_ = door->transform().GetChild(0)->position();
            }
        TapObject(play);
        phase_ = Phase::StrikeCellmate;
    }

    void StrikeCellmate() {
        if (game::HeroController::isRoommateHit) {
            phase_ = Phase::Fight;
            return;
        }
        Ref cellmate = engine::GameObject::Find("Cellmate");
        if (!cellmate || !Hero()) return;
        if (SteerTo(cellmate->transform().position(), kReach) && CanPress()) Press("punchBtn");
    }

    Ref NearestPolice() const {
        Ref best;
        float bestDistance = 1e9f;
        for (auto& police : engine::GameObject::FindGameObjectsWithTag("PoliceMan")) {
            const float d = Flat(police->transform().position(), HeroAt());
            if (d < bestDistance) best = police, bestDistance = d;
        }
        return best;
    }

    void Fight() {
        if (game::HeroController::KilledEnemyCount > 0) {
            phase_ = Phase::FetchRod;
            return;
        }
        Ref police = NearestPolice();
        if (!police) {
            stick_ = {};
            return;
        }
        const bool inReach = Flat(police->transform().position(), HeroAt()) <= kReach + 0.3f;
        if (!inReach && !waiting_) {
            // Step out of the cellmate's way, then let the guards come to the doorway.
            if (doorway_ && WalkTo(*doorway_ - glm::vec3(0, 0, 1.5f), 0.4f)) waiting_ = true;
            if (!doorway_) waiting_ = true;
            return;
        }
        if (!inReach) {
            SteerTo(police->transform().position(), kReach);
            return;
        }
        stick_ = {};
        if (CanPress()) Press(punchLeft_ ? "punchBtn2" : "punchBtn"), punchLeft_ = !punchLeft_;
    }

    void FetchRod() {
        Ref rod = engine::GameObject::Find("Rod");
        if (!rod) {
            stick_ = {};
            phase_ = Phase::Done;
            return;
        }
        WalkTo(rod->transform().position(), 0.0f);
    }

    engine::Simulation& sim_;
    Phase phase_ = Phase::WaitForMission;
    glm::vec2 stick_{0.0f};
    std::optional<glm::vec3> doorway_;
    double lastPress_ = -1.0;
    bool tapped_ = false, waiting_ = false, punchLeft_ = false;
};

}  // namespace testing_support
