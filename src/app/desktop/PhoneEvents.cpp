/*
 * Sorts one SDL event at a time into engine calls. Touches are converted to bottom-left pixels and
 * queued as pointer input, while app and window state changes move the engine between background
 * and foreground. No state is kept between calls; the result tells the caller whether the event
 * was taken and singles out low memory.
 */
#include "desktop/PhoneEvents.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Input.h"

namespace desktop {

glm::vec2 PhoneEvents::FingerPixels(float x, float y, int width, int height) {
    // SDL clamps fingers to the window, but a bad driver value must not reach the engine as NaN.
    auto unit = [](float v) { return v >= 0.0f && v <= 1.0f ? v : v > 1.0f ? 1.0f : 0.0f; };
    // A NaN fails both comparisons and so becomes 0.
    x = unit(x), y = unit(y);
    // SDL measures y from the top, the engine from the bottom: in 1280 x 720, (0.25, 0.25) becomes
    // (320, 540).
    return {x * static_cast<float>(width), (1.0f - y) * static_cast<float>(height)};
}

std::int64_t PhoneEvents::FingerId(std::int64_t touch, std::int64_t finger) {
    // The multiplication spreads the device number over the high bits, so small finger numbers of
    // two devices do not meet. It is done unsigned because signed overflow is undefined.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(touch) * 0x9E3779B97F4A7C15ull) ^ finger;
}

PhoneEvents::Result PhoneEvents::Handle(const SDL_Event& event, engine::Engine& engine, int width, int height) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return Result::Handled;
            const auto phase = event.type == SDL_FINGERDOWN ? engine::FingerPhase::Down
                               : event.type == SDL_FINGERUP ? engine::FingerPhase::Up
                                                            : engine::FingerPhase::Move;
            engine.input().QueueFinger(FingerId(f.touchId, f.fingerId), phase, FingerPixels(f.x, f.y, width, height));
            return Result::Handled;
        }
        // Both events can arrive for one switch, so EnterBackground may be called twice before the
        // next EnterForeground.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: engine.EnterBackground(); return Result::Handled;
        case SDL_APP_DIDENTERFOREGROUND: engine.EnterForeground(); return Result::Handled;
        case SDL_APP_LOWMEMORY: engine.LowMemory(); return Result::LowMemory;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: engine.EnterBackground(); return Result::Handled;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: engine.EnterForeground(); return Result::Handled;
                default: return Result::NotMine;
            }
        default: return Result::NotMine;
    }
}

}  // namespace desktop
