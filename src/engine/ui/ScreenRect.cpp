#include "engine/ui/ScreenRect.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

namespace {
glm::vec2 ScreenPixels() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

glm::vec2 ScreenRect::ReferenceToPixels(glm::vec2 reference) { return reference * ScreenPixels() / kReference; }
glm::vec2 ScreenRect::PixelsToReference(glm::vec2 pixels) { return pixels * kReference / ScreenPixels(); }

// An element anchored to an edge keeps inside the screen's safe area on that side.
glm::vec2 ScreenRect::centerPixels() const {
    const Screen::Insets safe = Screen::safeArea();
    const glm::vec2 inset{float(safe.left) * (1 - anchor.x) - float(safe.right) * anchor.x,
                          float(safe.bottom) * (1 - anchor.y) - float(safe.top) * anchor.y};
    return anchor * ScreenPixels() + ReferenceToPixels(position) + inset;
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
