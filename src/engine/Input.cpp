/*
 * Collects input events between frames and turns them into per-frame state. The Queue methods
 * append to a fixed-size queue, and BeginFrame clears the last frame's edges, then applies the
 * events in order to buttons, keys and finger slots. Pointer slot 0 is the mouse and the others
 * are fingers. The static Input functions read this state from the running Engine, so they need
 * one to exist. Key names and replaceable key labels are kept separately at the end.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace engine {

void InputState::Queue(const Event& e) {
    // When the queue is full a new event is dropped and the older ones are kept.
    if (queued_ < queue_.size()) queue_[queued_++] = e;
    else if (e.kind == Kind::ReleaseAll) queue_.back() = e;  // never lose the release of everything
}

void InputState::QueuePointerButton(int button, bool down) {
    // BeginFrame uses the code as an array index without checking it, so bad values have to be
    // stopped here.
    if (button < 0 || button >= kButtons) return;
    Queue({Kind::Button, button, down, FingerPhase::Move, 0, {}});
}

void InputState::QueueKey(KeyCode key, bool down) {
    if (!valid(key)) return;
    Queue({Kind::Key, static_cast<int>(key), down, FingerPhase::Move, 0, {}});
}

void InputState::QueueFinger(std::int64_t id, FingerPhase phase, glm::vec2 position) {
    // Moves are merged to save queue space: the latest waiting move of the same finger takes the
    // new position. With Down 7, Move 7, Move 8 queued, another Move 7 updates the second entry.
    // The search stops at a Down or Up of that finger, so a move never slips in front of it.
    if (phase == FingerPhase::Move)
        for (std::size_t i = queued_; i-- > 0;) {
            Event& e = queue_[i];
            if (e.kind != Kind::Finger || e.finger != id) continue;
            if (e.phase != FingerPhase::Move) break;
            e.position = position;
            return;
        }
    Queue({Kind::Finger, 0, phase != FingerPhase::Up, phase, id, position});
}

void InputState::QueueReleaseAll() { Queue({Kind::ReleaseAll, 0, false, FingerPhase::Up, 0, {}}); }

int InputState::touchCount() const {
    int n = 0;
    for (std::size_t i = 1; i < pointers_.size(); ++i) n += pointers_[i].active() ? 1 : 0;
    return n;
}

// A finger keeps its slot until the frame after its release.
void InputState::ApplyFinger(const Event& e) {
    // Slot 0 belongs to the mouse, so it doubles as "not found". If no slot is free the Down is
    // dropped, and the later events of that finger find no slot and are ignored.
    std::size_t slot = 0;
    for (std::size_t i = 1; i < pointers_.size() && !slot; ++i)
        if (slotUsed_[i] && fingerIds_[i] == e.finger) slot = i;
    if (!slot && e.phase == FingerPhase::Down)
        for (std::size_t i = 1; i < pointers_.size() && !slot; ++i)
            if (!slotUsed_[i]) slot = i, slotUsed_[i] = true, fingerIds_[i] = e.finger;
    if (!slot) return;
    Pointer& p = pointers_[slot];
    if (e.phase == FingerPhase::Move && !p.held) return;
    p.position = e.position;
    // A Down and Up within one frame set both edges and leave held false, so a quick tap is still
    // seen.
    if (e.phase == FingerPhase::Down && !p.held) p.down = true;
    if (e.phase == FingerPhase::Up && p.held) p.up = true;
    p.held = e.phase != FingerPhase::Up;
}

void InputState::BeginFrame() {
    down_ = {};
    tapFromKey_ = false;
    up_ = {};
    keyDown_ = {};
    keyUp_ = {};
    keyConsumed_ = {};
    for (std::size_t i = 0; i < pointers_.size(); ++i) {
        Pointer& p = pointers_[i];
        p.down = p.up = p.consumed = false;
        p.touch = i > 0;
        // Done before new events are applied, so the release stayed readable for the whole
        // previous frame.
        if (i > 0 && !p.held) slotUsed_[i] = false;
    }
    pointers_[0].position = pendingPosition_;
    std::size_t applied = 0;
    for (; applied < queued_; ++applied) {
        const Event& e = queue_[applied];
        // A key pressed again in the same frame (two quick presses, a burst of key events) is a
        // second press: it and what came after it wait for the next frame, in order, so the focus
        // moves twice rather than once.
        if (e.kind == Kind::Key && e.down && !keyHeld_[e.code] && (keyDown_[e.code] || keyUp_[e.code])) break;
        if (e.kind == Kind::Finger) {
            ApplyFinger(e);
            continue;
        }
        if (e.kind == Kind::ReleaseAll) {
            for (std::size_t b = 0; b < kButtons; ++b)
                if (held_[b]) up_[b] = true, held_[b] = false;
            for (std::size_t s = 1; s < pointers_.size(); ++s)
                if (pointers_[s].held) pointers_[s].up = true, pointers_[s].held = false;
            continue;
        }
        const bool isKey = e.kind == Kind::Key;
        bool* down = isKey ? &keyDown_[e.code] : &down_[e.code];
        bool* up = isKey ? &keyUp_[e.code] : &up_[e.code];
        bool* held = isKey ? &keyHeld_[e.code] : &held_[e.code];
        // An edge is raised only when the state changes, so repeated Down events while held do not
        // count as new presses.
        if (e.down && !*held) *down = true;
        if (!e.down && *held) *up = true;
        *held = e.down;
    }
    // Moves the events that were not applied to the front. With nothing applied the target would
    // lie inside the source range, which std::copy does not allow.
    if (applied > 0) std::copy(queue_.begin() + static_cast<std::ptrdiff_t>(applied), queue_.begin() + static_cast<std::ptrdiff_t>(queued_), queue_.begin());
    queued_ -= applied;
    Pointer& mouse = pointers_[0];
    mouse.down = down_[0];
    mouse.held = held_[0];
    mouse.up = up_[0];
    // A press consumed earlier hides its release too.
    for (std::size_t k = 0; k < kKeys; ++k) {
        if (!keySwallowed_[k] || !keyUp_[k]) continue;
        // The swallowed mark outlasts keyConsumed_, which is cleared every frame. A key swallowed
        // in frame 10 and released in frame 14 is marked consumed again in frame 14.
        keyConsumed_[k] = true;
        keySwallowed_[k] = false;
    }
}

namespace {
InputState& State() { return Engine::Get().input(); }
}  // namespace

std::span<const Pointer> Input::pointers() { return State().pointers(); }
int Input::touchCount() { return State().touchCount(); }
bool Input::GetMouseButtonDown(int b) { return State().buttonDown(b); }
bool Input::GetMouseButtonUp(int b) { return State().buttonUp(b); }
bool Input::GetMouseButton(int b) { return State().buttonHeld(b); }
glm::vec2 Input::mousePosition() { return State().position(); }
bool Input::GetKeyDown(KeyCode k) { return State().keyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return State().keyUp(k); }
bool Input::GetKey(KeyCode k) { return State().keyHeld(k); }
void Input::ConsumePointer() { State().pointer(0).consumed = true; }
bool Input::pointerConsumed() { return State().mouseConsumed(); }
void Input::ConsumeKey(KeyCode k) { State().ConsumeKey(k); }

namespace {
// The order must match KeyCode, because names and codes are converted by index. A key added to the
// enum without a name here would leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kKeyNames = {
    "Escape", "Return", "Space", "W", "A", "S", "D", "Up", "Down", "Left", "Right", "J", "K", "L", "H", "E", "P",
    "Backspace", "U", "I"};
}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
    return std::nullopt;
}

// Throws std::out_of_range for KeyCode::Count or anything beyond it.
const char* KeyName(KeyCode key) { return kKeyNames.at(static_cast<std::size_t>(key)); }

namespace {
struct KeyLabels {
    std::array<std::string, kKeyNames.size()> labels;
    unsigned version = 0;
};
KeyLabels& Labels() {
    static KeyLabels labels;
    return labels;
}
}  // namespace

void SetKeyLabel(KeyCode key, std::string label) {
    const auto i = static_cast<std::size_t>(key);
    // An unchanged label does not raise the version, so a caller that keeps drawn labels can
    // compare KeyLabelsVersion and rebuild them only after a real change.
    if (i >= kKeyNames.size() || Labels().labels[i] == label) return;
    Labels().labels[i] = std::move(label);
    ++Labels().version;
}

std::string KeyLabel(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    if (i >= kKeyNames.size()) return "";
    // An empty label means none was set, so setting an empty one brings back the built-in name.
    return Labels().labels[i].empty() ? kKeyNames[i] : Labels().labels[i];
}

unsigned KeyLabelsVersion() { return Labels().version; }

}  // namespace engine
