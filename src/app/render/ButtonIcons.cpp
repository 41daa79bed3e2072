/*
 * Chooses a picture from words in a button's name and paints it as rectangles, discs, rings and
 * bars through a BatchPainter. The shapes are only appended, so they appear when the painter is
 * flushed. Within an icon the order of calls matters, since later shapes cover earlier ones.
 */
#include "render/ButtonIcons.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "render/BatchPainter.h"

namespace desktop {

ButtonIcon IconForButton(std::string_view objectName) {
    std::string name(objectName);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The words must be lower case, and the first one found wins: "BtnKick2" gives the boot, and a
    // name holding both "hammer" and "key" gives the hammer.
    static const std::pair<const char*, ButtonIcon> kWords[] = {
        {"punch", ButtonIcon::Fist}, {"kick", ButtonIcon::Boot},         {"stick", ButtonIcon::Rod},
        {"rod", ButtonIcon::Rod},    {"wallbreak", ButtonIcon::Hammer}, {"hammer", ButtonIcon::Hammer},
        {"key", ButtonIcon::Key}};
    // A name without "btn" gets no picture, even if it holds one of the words.
    if (name.find("btn") == std::string::npos) return ButtonIcon::None;
    for (const auto& [word, icon] : kWords)
        if (name.find(word) != std::string::npos) return icon;
    return ButtonIcon::None;
}

void AppendButtonIcon(BatchPainter& painter, ButtonIcon icon, glm::vec2 centre, float size, glm::vec4 color) {
    const float u = size / 10.0f;  // the icons are drawn on a 10 x 10 grid round the centre
    // Grid y grows upwards: at size 50 a unit is 5 pixels, so (2, -1) lies 10 right of the centre
    // and 5 below it.
    auto at = [&](float x, float y) { return centre + glm::vec2(x, y) * u; };
    auto box = [&](float x0, float y0, float x1, float y1) { painter.AppendRect(at(x0, y0), at(x1, y1), color); };
    switch (icon) {
        case ButtonIcon::Fist: {  // four curled fingers side by side, the thumb across them, the wrist
            // The same colour at 45% brightness with its alpha kept, so the creases fade along
            // with the icon.
            const glm::vec4 crease = color * glm::vec4(0.45f, 0.45f, 0.45f, 1.0f);
            // Finger centres fall at -3.3, -1.1, 1.1 and 3.3; each is 1.9 wide, with a disc of the
            // same width rounding its tip.
            for (int i = 0; i < 4; ++i) {
                const float x = -3.3f + i * 2.2f;
                box(x - 0.95f, -0.6f, x + 0.95f, 2.6f);
                painter.AppendDisc(at(x, 2.6f), 0.95f * u, color, 12);
            }
            for (int i = 1; i < 4; ++i) {  // the gaps between the fingers
                // Halfway between two fingers: -2.2, 0 and 2.2.
                const float x = -3.3f + i * 2.2f - 1.1f;
                painter.AppendRect(at(x - 0.12f, 0.4f), at(x + 0.12f, 3.0f), crease);
            }
            // Drawn after the creases, so it covers the fingers' lower ends.
            box(-4.2f, -2.6f, 3.9f, 0.2f);
            painter.AppendLine(at(-4.0f, -0.3f), at(1.6f, -0.3f), 1.5f * u, crease);  // the thumb's edge
            // Narrower and shorter than the dark bar beneath it, leaving a rim of 0.2 above, below
            // and at the right end.
            painter.AppendLine(at(-4.0f, -0.3f), at(1.4f, -0.3f), 1.1f * u, color);
            box(-3.0f, -4.8f, 2.6f, -2.4f);
            break;
        }
        case ButtonIcon::Boot:  // the leg, the foot forward, a heel and a sole
            box(-3.0f, -1.5f, 0.6f, 4.6f);
            box(-3.0f, -3.6f, 4.2f, -0.6f);
            // Rounds the toe: the disc spans -3.6 to -0.6, the height of the foot.
            painter.AppendDisc(at(3.6f, -2.1f), 1.5f * u, color, 16);
            box(-3.4f, -4.6f, 4.8f, -3.6f);
            break;
        case ButtonIcon::Rod:  // a bent bar, slanting
            painter.AppendLine(at(-3.8f, -3.8f), at(2.8f, 2.8f), 1.3f * u, color);
            painter.AppendLine(at(2.8f, 2.8f), at(4.2f, 2.0f), 1.3f * u, color);
            break;
        case ButtonIcon::Hammer:  // a handle under a heavy head
            painter.AppendLine(at(-3.6f, -4.2f), at(1.4f, 1.6f), 1.2f * u, color);
            // The handle's end at (1.4, 1.6) lies inside this head, so the two join without a gap.
            painter.AppendQuad(at(-1.6f, 2.6f), at(2.2f, -0.8f), at(4.2f, 1.4f), at(0.4f, 4.8f), color);
            break;
        case ButtonIcon::Key:  // a ring, a shaft, two teeth
            painter.AppendRing(at(-2.6f, 0.0f), 1.1f * u, 2.4f * u, color, 24);
            // Starts at -0.4, inside the ring's outer edge at -0.2, so the ring and shaft overlap.
            box(-0.4f, -0.6f, 4.6f, 0.6f);
            box(2.4f, -2.2f, 3.2f, -0.6f);
            box(3.8f, -1.8f, 4.6f, -0.6f);
            break;
        case ButtonIcon::None: break;
    }
}

}  // namespace desktop
