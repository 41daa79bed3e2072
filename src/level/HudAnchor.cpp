#include "level/HudAnchor.h"

#include <cmath>

#include "ads/KavrelDemoScript.h"
#include "engine/ads/BannerView.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"

namespace game {

using namespace engine;

// The layout as the scene set it, taken once, so moving a child again never drifts.
void HudAnchor::MeasureLayout() {
    for (Transform* child : transform().children())
        placed_.push_back({Ref<Transform>(child), glm::vec2(child->localPosition())});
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
    const float drop = BannerDrop();
    for (const Placed& p : placed_) {
        if (!p.child) continue;
        const bool onLeft = p.design.x < -middleBand, onRight = p.design.x > middleBand;
        glm::vec3 at = p.child->localPosition();
        at.x = p.design.x + (onLeft ? left : onRight ? right : 0.0f);
        at.y = p.design.y - (onLeft ? drop : 0.0f);
        p.child->SetLocalPosition(at);
    }
}

// The banner's height (and a little room) in world units while it shows in the top left corner.
float HudAnchor::BannerDrop() const {
    const BannerView* banner = KavrelDemoScript::bannerView.get();
    if (!banner || !banner->visible()) return 0.0f;
    const UiRect r = banner->rect();
    const bool topLeft = r.x < 1.0f && r.y + r.height > UiRect::kReference.y - 1.0f;
    if (!topLeft) return 0.0f;
    constexpr float kRoom = 8.0f;  // reference pixels
    return (r.height + kRoom) * 2.0f * camera->orthographicSize / UiRect::kReference.y;
}

void HudAnchor::reflect(Reflection<HudAnchor>& r) {
    r.field("camera", &HudAnchor::camera);
    r.field("designAspect", &HudAnchor::designAspect);
    r.field("middleBand", &HudAnchor::middleBand);
}
REGISTER_COMPONENT(HudAnchor)

}  // namespace game
