#pragma once
// Keeps the hero in sight of the camera it sits on: each frame after the camera has moved, every
// wall, door or prop between the hero and the camera fades to see-through, and fades back once it
// no longer stands in the way. Figures (anything walking on its own) are never faded.
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace game {

class CameraWallFade : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;  // the hero
    float seeThrough = 0.25f;  // how solid a wall in the way is drawn
    float fadeSpeed = 5.0f;    // of the whole way from solid to see-through, per second

    void LateUpdate() override;

    // The renderers that stand between the camera and the hero this frame.
    std::vector<engine::Renderer*> InTheWay() const;

    static void reflect(engine::Reflection<CameraWallFade>& r);

private:
    void AddAlong(glm::vec3 from, glm::vec3 to, std::vector<engine::Renderer*>& out) const;

    std::vector<engine::Ref<engine::Renderer>> faded_;  // faded or fading back
};

}  // namespace game
