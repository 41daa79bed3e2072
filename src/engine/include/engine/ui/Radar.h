#pragma once
// The radar overlay: blips for the objects tagged `targetTag` within `range` of its object,
// relative to the object's heading (up is ahead). A blip stands out from the middle by the square
// root of its share of the range, so that a foe at the hero's side stands clear of the middle
// while the far ones still fit. A target whose colliders are all switched off (a beaten foe lying
// there) shows no blip. The game only switches it on and off (the hero's and the cars' radars);
// while it is on, blips() is refreshed each frame after all other components.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

class Radar : public Behaviour {
public:
    std::string targetTag = "Enemy";
    float range = 40.0f;  // world units

    // Within the unit circle: x to the right, y ahead.
    const std::vector<glm::vec2>& blips() const { return blips_; }
    // Where a world point would show, in the same units (beyond 1 when out of range).
    glm::vec2 Blip(glm::vec3 world) const;

    void LateUpdate() override;
    void OnDisable() override { blips_.clear(); }

    static void reflect(Reflection<Radar>& r);

private:
    std::vector<glm::vec2> blips_;
};

}  // namespace engine
