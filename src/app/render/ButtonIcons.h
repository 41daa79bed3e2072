#pragma once
// Pictures on the fight and tool buttons (a fist, a boot, the rod, the hammer, the key), drawn
// from plain shapes so they are sharp at any size. A button's picture follows from its name.
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace desktop {

class BatchPainter;

enum class ButtonIcon { None, Fist, Boot, Rod, Hammer, Key };

ButtonIcon IconForButton(std::string_view objectName);

// The icon centred on `centre` (pixels), `size` pixels tall.
void AppendButtonIcon(BatchPainter& painter, ButtonIcon icon, glm::vec2 centre, float size, glm::vec4 color);

}  // namespace desktop
