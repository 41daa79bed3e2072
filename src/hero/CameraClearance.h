#pragma once
// Keeps the camera it sits on in front of the walls, on a spring arm. Each frame after the camera
// has placed itself (SmoothFollow, which comes before it on the object) a sphere is swept from the
// hero's head out to that place. When it meets a wall, door or prop, the camera comes in along
// that line, at once, to just short of what it met, keeping its heading and its tilt, so the
// hero's head keeps its place in the picture and nothing turns; it lets out again smoothly once
// the way is clear. Pulled in very close, it rises a little (never into what is over it) and tilts
// down just enough to keep his head in the picture, no steeper than `mostPitch`. What still stands
// between the camera and the rest of the hero is left to the wall fade. Figures and the hero's own
// parts never move it, and it leaves the camera alone while the camera's follow is on something
// other than the hero (a finale's view).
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
    // How much of the arm the camera may use this frame: the clear part at once, more by easing.
    float Reach(glm::vec3 head, glm::vec3 chosen);
    glm::vec3 Raised(glm::vec3 place, float armLength) const;
    void KeepHeadInSight(glm::vec3 head, glm::vec3 chosen, glm::vec3 place);

    float reach_ = 1;  // of the arm the follow chose, 1: all of it
};

}  // namespace game
