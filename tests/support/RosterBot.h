#pragma once
// A player for headless tests of the roster levels, playing through the on-screen joystick (by
// the stick source the pad uses) and the fight and tool buttons (by the pointer). It plays story
// level 2: take the rod, cut the cell door open, beat down every roster enemy, take the cash.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenRect.h"

namespace testing_support {

class RosterBot {
public:
    enum class Phase { WaitForMission, FetchRod, CutDoor, Fight, FetchCash, Done };

    explicit RosterBot(engine::Simulation& sim) : sim_(sim) {
        engine::Joystick::SetStickSource([this] { return stick_; });
    }
    ~RosterBot() { engine::Joystick::SetStickSource({}); }
    RosterBot(const RosterBot&) = delete;
    RosterBot& operator=(const RosterBot&) = delete;

    Phase phase() const { return phase_; }

    // Plays one frame (or the two frames of a tap).
    void Step() {
        switch (phase_) {
            case Phase::WaitForMission: WaitForMission(); break;
            case Phase::FetchRod: FetchRod(); break;
            case Phase::CutDoor: CutDoor(); break;
            case Phase::Fight: Fight(); break;
            case Phase::FetchCash: FetchCash(); break;
            case Phase::Done: stick_ = {}; break;
        }
        if (!tapped_) sim_.Step();
        tapped_ = false;
    }

private:
    using Ref = engine::Ref<engine::GameObject>;

    static constexpr float kReach = 1.3f;  // the front ray senses up to 2

    Ref Hero() const { return engine::GameObject::Find("Player"); }
    glm::vec3 HeroAt() const { return Hero()->transform().position(); }
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    // Taps a shown button of "controllers/Btns"; false when it is hidden (its move is under way).
    bool Press(const std::string& name) {
        Ref button = engine::GameObject::Find("controllers/Btns/" + name);
        if (!button || !button->activeInHierarchy()) return false;
        sim_.Tap(button->GetComponent<engine::ScreenRect>()->centerPixels());
        tapped_ = true;
        return true;
    }

    // Turns towards `target` with the stick's x and walks when facing it; true when there and facing.
    bool SteerTo(glm::vec3 target, float within) {
        glm::vec3 to = target - HeroAt();
        to.y = 0;
        const float distance = glm::length(to);
        glm::vec3 forward = Hero()->transform().forward();
        forward.y = 0;
        forward = glm::normalize(forward);
        to /= std::max(distance, 1e-4f);
        const float angle = std::atan2(forward.z * to.x - forward.x * to.z, glm::dot(forward, to));
        stick_.x = std::clamp(angle / 0.4f, -1.0f, 1.0f);
        if (distance <= within) {
            stick_.y = 0;
            if (std::abs(angle) < 0.15f) stick_ = {};
            return std::abs(angle) < 0.15f;
        }
        stick_.y = std::abs(angle) < 0.5f ? std::clamp(distance / 2.0f, 0.35f, 1.0f) : 0.0f;
        return false;
    }

    void WaitForMission() {
        Ref play = engine::GameObject::Find("dialogs/MD/play");
        if (!play) return;
        sim_.Tap(glm::vec2(engine::Camera::main()->WorldToScreenPoint(play->transform().position())));
        tapped_ = true;
        phase_ = Phase::FetchRod;
    }

    void FetchRod() {
        Ref rod = engine::GameObject::Find("Rod");
        if (!rod) {
            phase_ = Phase::CutDoor;
            return;
        }
        SteerTo(rod->transform().position(), 0.0f);
    }

    // Two rod strikes fell the door; the bot waits for it to land before stepping out.
    void CutDoor() {
        Ref door = engine::GameObject::Find("Door");
        if (!door || door->GetComponent<engine::Rigidbody>()) {
            if (fellAt_ < 0) fellAt_ = engine::Time::time();
            if (engine::Time::time() - fellAt_ > 1.5) phase_ = Phase::Fight;
            stick_ = {};
            return;
        }
        if (SteerTo(door->transform().position(), kReach)) Press("stickbtn");
    }

    Ref NearestEnemy() const {
        Ref best;
        float bestDistance = 1e9f;
        for (int n = 1; n <= game::kStruckSlots; ++n) {
            if (*game::RosterSlotOf(n).enemykilled) continue;
            Ref enemy = engine::GameObject::Find("Enemy" + std::to_string(n));
            if (!enemy) continue;
            const float d = Flat(enemy->transform().position(), HeroAt());
            if (d < bestDistance) best = enemy, bestDistance = d;
        }
        return best;
    }

    void Fight() {
        Ref enemy = NearestEnemy();
        if (!enemy) {
            phase_ = Phase::FetchCash;
            return;
        }
        if (SteerTo(enemy->transform().position(), kReach + 0.2f)) Press("punchBtn");
    }

    void FetchCash() {
        Ref cash = engine::GameObject::FindWithTag("Cash");  // "cash" is also the HUD's counter
        if (!cash) {
            stick_ = {};
            if (cashSeen_) phase_ = Phase::Done;  // taken
            return;
        }
        cashSeen_ = true;
        SteerTo(cash->transform().position(), 0.0f);
    }

    engine::Simulation& sim_;
    Phase phase_ = Phase::WaitForMission;
    glm::vec2 stick_{0.0f};
    double fellAt_ = -1.0;
    bool tapped_ = false, cashSeen_ = false;
};

}  // namespace testing_support
