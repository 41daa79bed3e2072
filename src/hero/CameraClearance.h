#pragma once
// Keeps the camera it sits on in front of the walls. Each frame after the camera has placed itself
// (SmoothFollow, which comes before it on the object) a sphere is swept from the hero's head out to
// that place. When it meets a wall, door or prop, the camera swings up over the hero, at the same
// height and heading, just far enough for the sweep to be clear, and tilts down so that the hero's
// head stays where it was in the picture; where even the steepest view is blocked (a roof) it comes
// down the line to stand under what it met. The swing follows the walls as the hero walks (as far
// as it must, at once: the camera is never behind a wall) and eases back once the way is clear.
// Figures and the hero's own parts never move it, and it leaves the camera alone while the camera's
// follow is on something other than the hero (a finale's view).
#include <glm/vec3.hpp>

#include "engine/Engine.h"

namespace game {

class CameraClearance : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;  // the hero
    float radius = 0.15f;       // the camera's room: what its near plane needs
    float eyeHeight = 1.6f;     // where on the hero the sweeps start (his head)
    float letOutSpeed = 2.0f;   // fraction of the way back per second

    void LateUpdate() override;

    // How far a sphere of `radius` goes from `from` towards `to` before it meets something that
    // stands in the camera's way (the whole way when nothing does).
    float ClearLength(glm::vec3 from, glm::vec3 to) const;

    static void reflect(engine::Reflection<CameraClearance>& r);

private:
    // The least swing (0 where the camera chose, 1 straight above the hero) that leaves the sweep
    // clear, at most kMostSwing.
    float LeastSwing(glm::vec3 head, glm::vec3 chosen) const;
    bool FollowsTheHero() const;
    bool ClearAt(glm::vec3 head, glm::vec3 chosen, float swing) const;
    static glm::vec3 Swung(glm::vec3 head, glm::vec3 chosen, float swing);

    float swing_ = 0;
};

}  // namespace game
