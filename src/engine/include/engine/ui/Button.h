#pragma once
// An on-screen button. A press inside its ScreenRect followed by a release inside it is a click;
// the engine UI handles it at step 2 of the frame, in real (unscaled) time, so buttons work while
// the game's time scale is 0. Presses and releases a button takes are consumed (Input.h), so taps
// behind the button see nothing. Of overlapping buttons, the one latest in scene order (drawn on
// top) takes the press.
//
// A click calls `method` by name on every component of `target` that registered it, whether or
// not that component is switched on (as messages do), then each listener added in code. A click
// whose method nobody answers writes one log line naming the button, the target and the method.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

class Button : public Behaviour {
public:
    bool interactable = true;  // a switched-off or non-interactable button takes no press
    Ref<GameObject> target;    // bound in the scene file; empty calls no method
    std::string method;
    // A keyboard or pad shortcut (the desktop's fight and tool keys): its press clicks the button
    // while it would take a press. Empty for none; otherwise a key name of Input.h ("J", "Space").
    std::string shortcut;

    // A label on the button's object that names its shortcut in brackets ("Punch [J]") names the
    // key the player has bound to it now ("Punch [F]").
    void OnEnable() override { RefreshShortcutLabel(); }
    void RefreshShortcutLabel();

    // True between a press on this button and its release (of every pointer that pressed it).
    bool pressed() const { return pressed_ > 0; }

    // Listeners for engine code (dialogs, page menus); not copied by Instantiate or scene files.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    // Runs the click now: the bound method, then the listeners.
    void Click();
    // Whether the button takes a press at this screen point now.
    bool Accepts(glm::vec2 screenPixels) const;

    static void reflect(Reflection<Button>& r);

private:
    friend class EngineUi;
    int pressed_ = 0;  // pointers holding it
    std::string shownShortcut_;  // the key name the label shows, empty before the first refresh
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
