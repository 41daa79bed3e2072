#pragma once
// SDL's touch-screen and app life-cycle events, turned into the engine's. Each finger is a pointer
// of its own, in drawable pixels from the bottom-left corner (engine/Input.h). The fingers SDL makes
// up from the mouse (its touch emulation) are dropped, since the mouse is a pointer already; so a
// mouse click is one press whatever SDL's touch hints say.
//
// The life cycle: an Android app's background and foreground events, and on a desktop or a Linux
// phone the window hidden or minimised and shown again, send the engine to the background and back
// (Engine::EnterBackground); a low-memory notice drops caches (Engine::LowMemory, and the caller's
// own, told by the result).
#include <cstdint>

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {
class Engine;
}

namespace desktop {

class PhoneEvents {
public:
    enum class Result { NotMine, Handled, LowMemory };
    // `width` x `height`: the drawable size the fingers' positions are mapped onto.
    static Result Handle(const SDL_Event& event, engine::Engine& engine, int width, int height);

    // A finger at SDL's normalised place (0..1 from the top left of the window) in the game's pixels;
    // values outside 0..1 (or not numbers) are kept to the window's edge.
    static glm::vec2 FingerPixels(float x, float y, int width, int height);
    // One id for SDL's touch device and finger.
    static std::int64_t FingerId(std::int64_t touch, std::int64_t finger);
};

}  // namespace desktop
