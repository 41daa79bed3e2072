#pragma once
// Keeps the camera it sits on out of the walls while it follows the hero. Each frame after the
// camera has placed itself (SmoothFollow, which comes before it on the object) it checks that place:
// a wall, door or prop between the camera and the hero is left where it is and faded by the wall
// fade, so the view keeps its distance, heading and tilt; only a place inside something moves, to
// the nearest clear place along the line from the hero's head (a little beyond the wall, or short
// of it), and it eases back out once the place is clear. Brought in very close, it rises a little
// (never into what is over it) and tilts down just enough to keep his head in the picture, no
// steeper than `mostPitch`. Figures and the hero's own parts never move it, and it leaves the
// camera alone while the camera's follow is on something other than the hero (a finale's view).
#include <glm/vec3.hpp>

#include "engine/Engine.h"

namespace game {

class CameraClearance : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;  // the hero
    float radius = 0.15f;       // the camera's room: what its near plane needs
    float eyeHeight = 1.6f;     // where on the hero the arm starts (his head)
    float letOutSpeed = 2.0f;   // fraction of the way back out per second
    float closeArm = 1.0f;      // metres from his head: closer than this the camera rises
    float lift = 0.5f;          // metres it rises at the closest
    float mostPitch = 55.0f;    // degrees below the horizon it may tilt to keep his head in sight

    void LateUpdate() override;

    // How far a sphere of `radius` goes from `from` towards `to` before it meets something that
    // stands in the camera's way (the whole way when nothing does).
    float ClearLength(glm::vec3 from, glm::vec3 to) const;

    static void reflect(engine::Reflection<CameraClearance>& r);

private:
    bool FollowsTheHero() const;
    bool PlaceIsClear(glm::vec3 at) const;
    float ClearShare(glm::vec3 head, glm::vec3 chosen) const;
    // How much of the arm the camera may use this frame: a clear place at once, back out by easing.
    float Reach(glm::vec3 head, glm::vec3 chosen);
    glm::vec3 Raised(glm::vec3 place, float armLength) const;
    void KeepHeadInSight(glm::vec3 head, glm::vec3 chosen, glm::vec3 place);

    float reach_ = 1;  // of the arm the follow chose, 1: all of it, more: beyond a wall
};

}  // namespace game
