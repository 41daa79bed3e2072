/*
 * Converts between reference units and pixels and works out where an anchored element lies on the
 * screen. Drawing size, centre and hit test all build on sizePixels, so a control enlarged to the
 * least size is also hit over its enlarged area.
 */
#include "engine/ui/ScreenRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"

namespace engine {

namespace {
glm::vec2 ScreenPixels() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

// The axes scale separately, so a shape is stretched when the screen's aspect differs from the
// reference.
glm::vec2 ScreenRect::ReferenceToPixels(glm::vec2 reference) { return reference * ScreenPixels() / kReference; }
glm::vec2 ScreenRect::PixelsToReference(glm::vec2 pixels) { return pixels * kReference / ScreenPixels(); }

glm::vec2 ScreenRect::sizePixels() const {
    const glm::vec2 laid = ReferenceToPixels(size);
    const float least = Screen::minControlPixels();
    if (least <= 0.0f || !(GetComponent<Button>() || GetComponent<Joystick>())) return laid;
    // The absolute value lets a negative size be compared with the least one.
    return glm::max(glm::abs(laid), glm::vec2(least));
}

// An element anchored to an edge keeps inside the screen's safe area on that side, and a control
// grown to its least size grows away from that edge.
glm::vec2 ScreenRect::centerPixels() const {
    const Screen::Insets safe = Screen::safeArea();
    // The anchor blends the insets: 0 takes the left or bottom one, 1 the right or top one
    // negated, 0.5 half their difference.
    const glm::vec2 inset{float(safe.left) * (1 - anchor.x) - float(safe.right) * anchor.x,
                          float(safe.bottom) * (1 - anchor.y) - float(safe.top) * anchor.y};
    // Half of what was added: a control grown from 40 to 60 pixels gives 10. Anchored left, its
    // centre moves right by 10 and its left edge stays; at anchor 0.5 it does not move.
    const glm::vec2 growth = (glm::abs(sizePixels()) - glm::abs(ReferenceToPixels(size))) * 0.5f;
    return anchor * ScreenPixels() + ReferenceToPixels(position) + inset + growth * (1.0f - 2.0f * anchor);
}

bool ScreenRect::Contains(glm::vec2 p) const {
    const glm::vec2 half = sizePixels() * 0.5f;
    const glm::vec2 d = p - centerPixels();
    return std::abs(d.x) <= std::abs(half.x) && std::abs(d.y) <= std::abs(half.y);
}

void ScreenRect::reflect(Reflection<ScreenRect>& r) {
    r.field("anchor", &ScreenRect::anchor);
    r.field("position", &ScreenRect::position);
    r.field("size", &ScreenRect::size);
}
REGISTER_COMPONENT(ScreenRect)

}  // namespace engine
