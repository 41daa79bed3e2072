#pragma once
// Pointer (mouse or touch) and keys. Events are queued by the platform layer or by tests and become
// this frame's state at step 2; "down"/"up" hold for exactly the frame they happened in.
//
// Engine UI that handles a press or a key at step 2 consumes it, so the game does not act on it too:
// a consumed pointer shows in pointerConsumed() (game taps check it); a consumed key reads as neither
// down nor up for the rest of the frame (GetKey, whether it is held, is unchanged), and a key
// consumed on its press stays consumed until its release, so a rule that acts on the release does
// not act on a press the UI already answered.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// Escape is the keyboard's Escape (go back, pause); Backspace is the phone's back key, which the
// game's own back-key rules read.
enum class KeyCode { Escape, Return, Space, W, A, S, D, Up, Down, Left, Right, J, K, L, H, E, P, Backspace, Count };

// Key names as scene files, input scripts and settings write them: "Escape", "Return", "J", ...
std::optional<KeyCode> KeyFromName(std::string_view name);
const char* KeyName(KeyCode key);

// What the player presses for an engine key, as labels show it ("[J]"): the desktop sets it from its
// bindings ("F" once punch is rebound to F); the key's own name until then. Each change bumps
// KeyLabelsVersion, so labels on screen know to follow.
void SetKeyLabel(KeyCode key, std::string label);
std::string KeyLabel(KeyCode key);
unsigned KeyLabelsVersion();

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    // Pixels from the bottom-left corner of the screen.
    static glm::vec2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    // Engine UI that handled this frame's pointer press (a button, a joystick) consumes it.
    static void ConsumePointer();
    static bool pointerConsumed();
    // Engine UI that answered this frame's key (a modal's Return or Escape) consumes it: GetKeyDown
    // and GetKeyUp give false for it until the next frame.
    static void ConsumeKey(KeyCode key);
};

// The engine's input state; the platform layer and tests feed it.
class InputState {
public:
    static constexpr int kButtons = 3;
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

    // Queued for the next frame.
    void QueuePointerMove(glm::vec2 position) { pendingPosition_ = position; }
    void QueuePointerButton(int button, bool down);
    void QueueKey(KeyCode key, bool down);

    // Step 2 of the frame: queued events become this frame's state.
    void BeginFrame();

    bool buttonDown(int b) const { return b >= 0 && b < kButtons && down_[b]; }
    bool buttonUp(int b) const { return b >= 0 && b < kButtons && up_[b]; }
    bool buttonHeld(int b) const { return b >= 0 && b < kButtons && held_[b]; }
    bool keyDown(KeyCode k) const { return valid(k) && keyDown_[index(k)] && !keyConsumed_[index(k)]; }
    bool keyUp(KeyCode k) const { return valid(k) && keyUp_[index(k)] && !keyConsumed_[index(k)]; }
    bool keyHeld(KeyCode k) const { return valid(k) && keyHeld_[index(k)]; }
    // The key's release this frame, consumed or not: for the UI that consumed the press itself.
    bool keyReleased(KeyCode k) const { return valid(k) && keyUp_[index(k)]; }
    // This frame's down and up of the key read as false; cleared at the next BeginFrame.
    void ConsumeKey(KeyCode k) {
        if (!valid(k)) return;
        keyConsumed_[index(k)] = true;
        if (keyHeld_[index(k)]) keySwallowed_[index(k)] = true;
    }
    // Whether a tap was already pressed this frame (by the pointer or by a key that taps).
    bool tapInjected() const { return down_[0]; }
    glm::vec2 position() const { return position_; }
    // A press and release of the primary button at `position` within this frame (a key that taps
    // for the player); nothing when the button is already held.
    void InjectTap(glm::vec2 position) {
        if (held_[0]) return;
        position_ = position;
        down_[0] = up_[0] = true;
    }
    bool anyKeyDown() const {
        for (std::size_t k = 0; k < kKeys; ++k)
            if (keyDown_[k] && !keyConsumed_[k]) return true;
        return false;
    }
    bool consumed = false;

private:
    static std::size_t index(KeyCode k) { return static_cast<std::size_t>(k); }
    static bool valid(KeyCode k) { return index(k) < kKeys; }
    struct Event {
        bool isKey;
        int code;
        bool down;
    };
    std::array<Event, 64> queue_{};
    std::size_t queued_ = 0;
    glm::vec2 pendingPosition_{0.0f}, position_{0.0f};
    std::array<bool, kButtons> down_{}, up_{}, held_{};
    std::array<bool, kKeys> keyDown_{}, keyUp_{}, keyHeld_{}, keyConsumed_{}, keySwallowed_{};
};

}  // namespace engine
