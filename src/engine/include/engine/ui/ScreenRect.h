#pragma once
// Where a UI element sits on the screen. Layout is in a reference resolution of 1280 x 720 pixels,
// stretched on each axis to the real screen (Screen.h), with the origin at the bottom left like the
// pointer. The element's centre is its anchor (a fraction of the screen: (0, 0) bottom left,
// (1, 1) top right) plus `position`; `size` is its width and height. Rects do not nest: each is
// placed on the screen directly. Controls are sized up to a thumb's width on dense screens. Buttons, the joystick and page menus take the pointer inside the
// ScreenRect on their own object; without one they take none.
#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace engine {

class ScreenRect : public Component {
public:
    static constexpr glm::vec2 kReference{1280.0f, 720.0f};

    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 position{0.0f};        // reference pixels from the anchor to the centre
    glm::vec2 size{160.0f, 40.0f};   // reference pixels

    // In screen pixels. A control (a button or a joystick on the same object) is at least
    // Screen::minControlPixels() on each side; one anchored to an edge grows away from that edge,
    // so it stays as far inside the screen (and its safe area) as its layout puts it.
    glm::vec2 centerPixels() const;
    glm::vec2 sizePixels() const;
    bool Contains(glm::vec2 screenPixels) const;

    // Lengths (not points) between reference and screen pixels.
    static glm::vec2 ReferenceToPixels(glm::vec2 reference);
    static glm::vec2 PixelsToReference(glm::vec2 pixels);

    static void reflect(Reflection<ScreenRect>& r);
};

}  // namespace engine
