#include "engine/Input.h"

#include <array>

#include "engine/Engine.h"

namespace engine {

void InputState::QueuePointerButton(int button, bool down) {
    if (button < 0 || button >= kButtons || queued_ == queue_.size()) return;
    queue_[queued_++] = {false, button, down};
}

void InputState::QueueKey(KeyCode key, bool down) {
    if (!valid(key) || queued_ == queue_.size()) return;
    queue_[queued_++] = {true, static_cast<int>(key), down};
}

void InputState::BeginFrame() {
    down_ = {};
    up_ = {};
    keyDown_ = {};
    keyUp_ = {};
    keyConsumed_ = {};
    consumed = false;
    position_ = pendingPosition_;
    for (std::size_t i = 0; i < queued_; ++i) {
        const Event& e = queue_[i];
        bool* down = e.isKey ? &keyDown_[e.code] : &down_[e.code];
        bool* up = e.isKey ? &keyUp_[e.code] : &up_[e.code];
        bool* held = e.isKey ? &keyHeld_[e.code] : &held_[e.code];
        if (e.down && !*held) *down = true;
        if (!e.down && *held) *up = true;
        *held = e.down;
    }
    // A press consumed earlier hides its release too.
    for (std::size_t k = 0; k < kKeys; ++k) {
        if (!keySwallowed_[k] || !keyUp_[k]) continue;
        keyConsumed_[k] = true;
        keySwallowed_[k] = false;
    }
    queued_ = 0;
}

namespace {
InputState& State() { return Engine::Get().input(); }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return State().buttonDown(b); }
bool Input::GetMouseButtonUp(int b) { return State().buttonUp(b); }
bool Input::GetMouseButton(int b) { return State().buttonHeld(b); }
glm::vec2 Input::mousePosition() { return State().position(); }
bool Input::GetKeyDown(KeyCode k) { return State().keyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return State().keyUp(k); }
bool Input::GetKey(KeyCode k) { return State().keyHeld(k); }
void Input::ConsumePointer() { State().consumed = true; }
bool Input::pointerConsumed() { return State().consumed; }
void Input::ConsumeKey(KeyCode k) { State().ConsumeKey(k); }

namespace {
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kKeyNames = {
    "Escape", "Return", "Space", "W", "A", "S", "D", "Up", "Down", "Left", "Right", "J", "K", "L", "H", "E", "P",
    "Backspace"};
}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
    return std::nullopt;
}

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
    if (i >= kKeyNames.size() || Labels().labels[i] == label) return;
    Labels().labels[i] = std::move(label);
    ++Labels().version;
}

std::string KeyLabel(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    if (i >= kKeyNames.size()) return "";
    return Labels().labels[i].empty() ? kKeyNames[i] : Labels().labels[i];
}

unsigned KeyLabelsVersion() { return Labels().version; }

}  // namespace engine
