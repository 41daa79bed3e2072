/*
 * Holds the process-wide screen size, safe-area insets and dpi; Camera's pixel conversions read
 * the size from here.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/Debug.h"

namespace engine {

namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
Screen::Insets safeInsets;
float displayDpi = 0.0f;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    // Refusing the pair as a whole keeps the old size, and keeps Camera from dividing by a zero
    // width or height.
    if (width < 1 || height < 1) {
        Debug::LogError("Screen size " + std::to_string(width) + " x " + std::to_string(height) +
                        " refused: both sides must be at least 1 pixel");
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

Screen::Insets Screen::safeArea() { return safeInsets; }
void Screen::SetSafeArea(Insets insets) { safeInsets = insets; }

float Screen::dpi() { return displayDpi; }
// NaN fails the comparisons and so becomes 0, as do negative, infinite and huge values.
void Screen::SetDpi(float dpi) { displayDpi = dpi > 0.0f && dpi < 1e5f ? dpi : 0.0f; }

}  // namespace engine
