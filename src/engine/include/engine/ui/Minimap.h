#pragma once
// The minimap overlay's controller: a top-down view of the area around `target`, drawn in the
// ScreenRect of its object, with the images of its children as frame and markers. The game only
// switches it, and its images, on and off.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Transform;

class Minimap : public Behaviour {
public:
    Ref<Transform> target;        // the centre of the map; empty: the object tagged "Player"
    float range = 60.0f;          // world units from the centre to the map's edge
    bool rotateWithTarget = true; // the target's heading points up
    int cullingMask = -1;         // the layers the map shows (bit n: layer n), as a camera's

    // A world point on the map, -1..1 on each axis from the centre (outside when beyond range);
    // (0, 0) when there is no target.
    glm::vec2 MapPoint(glm::vec3 world) const;

    // The target, or the object tagged "Player"; null when there is neither.
    Transform* Centre() const;

    static void reflect(Reflection<Minimap>& r);
};

}  // namespace engine
