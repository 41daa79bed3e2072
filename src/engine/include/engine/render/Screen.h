#pragma once
// The size of the screen (the window, or the phone's display) in pixels. Pointer positions and
// camera rays use it; pixels count from the bottom-left corner. Headless runs keep the default
// 1280 x 720; the desktop program sets the window's size. One value per process.
namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // A size below 1 pixel in either direction is refused with a log line; the old size stays.
    static void SetSize(int width, int height);

    // The edges a notch, a rounded corner or a system bar takes, in pixels (none on the desktop).
    // Screen-edge UI keeps inside them; the phone's platform layer sets them.
    struct Insets {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    static Insets safeArea();
    static void SetSafeArea(Insets insets);

    // The display's pixels per inch; 0 while unknown (headless runs), which sizes nothing by it.
    // On-screen controls are at least kMinControlMillimetres across at this density.
    static constexpr float kMinControlMillimetres = 9.0f;
    static float dpi();
    static void SetDpi(float dpi);  // a value that is not a positive number is taken as unknown
    // kMinControlMillimetres in pixels at the display's density (0 while unknown).
    static float minControlPixels() { return dpi() * kMinControlMillimetres / 25.4f; }
};

}  // namespace engine
