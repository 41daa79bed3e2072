#pragma once
// Pointer (mouse or touch) and keys. Events are queued by the platform layer or by tests and become
// this frame's state at step 2; "down"/"up" hold for exactly the frame they happened in.
//
// Pointers: the mouse is one pointer (slot 0, its primary button); each finger on a touch screen is
// another (slots 1 to 10), kept in its slot from its touch to its release, so the engine UI can give
// each finger to the control it first touched. The mouse API (GetMouseButton*, mousePosition) reads
// slot 0 only; code that takes taps from any finger reads pointers().
//
// Engine UI that handles a press or a key at step 2 consumes it, so the game does not act on it too:
// a consumed pointer shows in its `consumed` (pointerConsumed() for the mouse; game taps check it); a consumed key reads as neither
// down nor up for the rest of the frame (GetKey, whether it is held, is unchanged), and a key
// consumed on its press stays consumed until its release, so a rule that acts on the release does
// not act on a press the UI already answered.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// Escape is the keyboard's Escape (go back, pause); Backspace is the phone's back key, which the
// game's own back-key rules read.
enum class KeyCode { Escape, Return, Space, W, A, S, D, Up, Down, Left, Right, J, K, L, H, E, P, Backspace, U, I, Count };

// Key names as scene files, input scripts and settings write them: "Escape", "Return", "J", ...
std::optional<KeyCode> KeyFromName(std::string_view name);
const char* KeyName(KeyCode key);

// What the player presses for an engine key, as labels show it ("[J]"): the desktop sets it from its
// bindings ("F" once punch is rebound to F); the key's own name until then. Each change bumps
// KeyLabelsVersion, so labels on screen know to follow.
void SetKeyLabel(KeyCode key, std::string label);
std::string KeyLabel(KeyCode key);
unsigned KeyLabelsVersion();

// One pointer's state in this frame. A finger's press and release in the same frame reads as down
// and up with held false, as a quick mouse click does.
struct Pointer {
    glm::vec2 position{0.0f};  // pixels from the bottom-left corner of the screen
    bool down = false, held = false, up = false;
    bool consumed = false;  // engine UI took it this frame
    bool touch = false;     // a finger (slots 1 to 10), not the mouse
    bool active() const { return down || held || up; }
};

enum class FingerPhase { Down, Move, Up };

class Input {
public:
    // Every pointer slot: slot 0 the mouse, then the ten fingers (inactive slots read all false).
    static std::span<const Pointer> pointers();
    // Fingers held, pressed or released this frame.
    static int touchCount();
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
    static constexpr int kFingers = 10;
    static constexpr int kPointers = 1 + kFingers;
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

    // Queued for the next frame.
    void QueuePointerMove(glm::vec2 position) { pendingPosition_ = position; }
    void QueuePointerButton(int button, bool down);
    void QueueKey(KeyCode key, bool down);
    // A finger by the platform's id; an eleventh finger is ignored until one lifts. Moves of a
    // finger between its other events are merged, so a fast drag never fills the queue.
    void QueueFinger(std::int64_t id, FingerPhase phase, glm::vec2 position);
    // Lifts every finger and mouse button at the next frame (focus lost, the app sent away), so no
    // control stays held by a pointer whose release will never come.
    void QueueReleaseAll();

    // Step 2 of the frame: queued events become this frame's state.
    void BeginFrame();

    std::span<const Pointer> pointers() const { return pointers_; }
    Pointer& pointer(int slot) { return pointers_[static_cast<std::size_t>(slot)]; }
    int touchCount() const;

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
    glm::vec2 position() const { return pointers_[0].position; }
    // A press and release of the primary button at `position` within this frame (a key that taps
    // for the player); nothing when the button is already held.
    void InjectTap(glm::vec2 position) {
        if (held_[0]) return;
        Pointer& mouse = pointers_[0];
        mouse.position = position;
        down_[0] = up_[0] = mouse.down = mouse.up = true;
        tapFromKey_ = true;
    }
    // Whether this frame's tap was injected by a key, not made by the mouse or a finger.
    bool tapFromKey() const { return tapFromKey_; }
    bool anyKeyDown() const {
        for (std::size_t k = 0; k < kKeys; ++k)
            if (keyDown_[k] && !keyConsumed_[k]) return true;
        return false;
    }
    // The mouse's press, as engine UI and game taps see it.
    bool mouseConsumed() const { return pointers_[0].consumed; }

private:
    static std::size_t index(KeyCode k) { return static_cast<std::size_t>(k); }
    static bool valid(KeyCode k) { return index(k) < kKeys; }
    enum class Kind : std::uint8_t { Key, Button, Finger, ReleaseAll };
    struct Event {
        Kind kind;
        int code;  // key or button
        bool down;
        FingerPhase phase;
        std::int64_t finger;
        glm::vec2 position;
    };
    void ApplyFinger(const Event& e);
    void Queue(const Event& e);

    std::array<Event, 128> queue_{};
    std::size_t queued_ = 0;
    glm::vec2 pendingPosition_{0.0f};
    std::array<Pointer, kPointers> pointers_{};
    std::array<std::int64_t, kPointers> fingerIds_{};
    std::array<bool, kPointers> slotUsed_{};
    std::array<bool, kButtons> down_{}, up_{}, held_{};
    bool tapFromKey_ = false;
    std::array<bool, kKeys> keyDown_{}, keyUp_{}, keyHeld_{}, keyConsumed_{}, keySwallowed_{};
};

}  // namespace engine
