#include "level/HudAnchor.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace game {

using namespace engine;

// The layout as the scene set it, taken once, so moving a child again never drifts.
void HudAnchor::MeasureLayout() {
    for (Transform* child : transform().children()) placed_.push_back({Ref<Transform>(child), child->localPosition().x});
    measured_ = true;
}

void HudAnchor::LateUpdate() {
    if (!camera) return;
    if (!measured_) MeasureLayout();
    const float size = camera->orthographicSize;
    const float worldPerPixel = 2.0f * size / static_cast<float>(Screen::height());
    const Screen::Insets safe = Screen::safeArea();
    const float widen = size * (Screen::aspect() - designAspect);  // how much further each edge is
    const float left = -widen + static_cast<float>(safe.left) * worldPerPixel;
    const float right = widen - static_cast<float>(safe.right) * worldPerPixel;
    for (const Placed& p : placed_) {
        if (!p.child) continue;
        const float shift = p.designX < -middleBand ? left : p.designX > middleBand ? right : 0.0f;
        glm::vec3 at = p.child->localPosition();
        at.x = p.designX + shift;
        p.child->SetLocalPosition(at);
    }
}

void HudAnchor::reflect(Reflection<HudAnchor>& r) {
    r.field("camera", &HudAnchor::camera);
    r.field("designAspect", &HudAnchor::designAspect);
    r.field("middleBand", &HudAnchor::middleBand);
}
REGISTER_COMPONENT(HudAnchor)

}  // namespace game
