/*
 * Carries out a button's click, decides whether a screen point may press it, and keeps the key
 * hint at the end of its label current. A click messages the target object first, then runs the
 * listeners. EngineUi tests Accepts on press and again on release before it calls Click; shortcut
 * keys and FocusNavigator call Click without that test.
 */
#include "engine/ui/Button.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

namespace {
bool Answers(const GameObject& object, const std::string& method) {
    for (const auto& c : object.components())
        if (c->typeInfo().FindMethod(method)) return true;
    return false;
}
}  // namespace

void Button::Click() {
    if (GameObject* to = target.get(); to && !method.empty()) {
        if (Answers(*to, method)) to->SendMessage(method);
        else Debug::LogWarning("Button \"" + gameObject().name() + "\": no component of \"" + to->name() + "\" has a method \"" + method + "\"");
    }
    // A listener may add or remove listeners; run the ones there were at the click.
    auto listeners = listeners_;
    for (auto& listener : listeners) {
        try {
            listener();
        } catch (const std::exception& e) {
            Debug::LogError("Button \"" + gameObject().name() + "\": a click listener failed: " + e.what());
        }
    }
}

void Button::RefreshShortcutLabel() {
    const auto key = KeyFromName(shortcut);
    auto label = GetComponent<TextMesh>();
    if (!key || !label) return;
    const std::string shown = "[" + (shownShortcut_.empty() ? shortcut : shownShortcut_) + "]";
    std::string& text = label->text;
    // Only a label ending in the last hint written is changed: for shortcut "P", "Pause [P]"
    // qualifies and "Pause" does not. Storing the new hint in shownShortcut_ lets the next
    // key-label change find and replace it.
    if (text.size() < shown.size() || text.compare(text.size() - shown.size(), shown.size(), shown) != 0) return;
    shownShortcut_ = KeyLabel(*key);
    text.replace(text.size() - shown.size(), shown.size(), "[" + shownShortcut_ + "]");
}

bool Button::Accepts(glm::vec2 screenPixels) const {
    if (!interactable || !isActiveAndEnabled()) return false;
    auto rect = GetComponent<ScreenRect>();
    return rect && rect->Contains(screenPixels);
}

void Button::reflect(Reflection<Button>& r) {
    r.field("interactable", &Button::interactable);
    r.field("target", &Button::target);
    r.field("method", &Button::method);
    r.field("shortcut", &Button::shortcut);
}
REGISTER_COMPONENT(Button)

}  // namespace engine
