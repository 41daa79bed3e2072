#pragma once
// Keeps the HUD drawn by an orthographic camera on the screen's edges at any shape of screen. The
// HUD's children are laid out for a 16:9 screen; each frame after all other components, a child
// left of the middle band keeps its distance from the left edge (and the safe area's inset), one
// right of it from the right edge, and one in the band stays put: the orthographic view keeps its
// height on every screen. While the advert banner shows in the top left corner, the left group
// steps down under it, so the banner covers nothing the player needs.
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace game {

class HudAnchor : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;  // the orthographic camera that draws this HUD
    float designAspect = 16.0f / 9.0f;
    float middleBand = 2.5f;  // world units either side of the middle that stay put

    void LateUpdate() override;

    static void reflect(engine::Reflection<HudAnchor>& r);

private:
    struct Placed {
        engine::Ref<engine::Transform> child;
        glm::vec2 design;  // where it stands on the 16:9 screen without a banner
    };
    std::vector<Placed> placed_;
    bool measured_ = false;

    void MeasureLayout();
    float BannerDrop() const;
};

}  // namespace game
