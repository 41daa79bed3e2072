#pragma once
// Things that swallow the pointer while they show: a modal dialog, an interstitial advert. While
// any blocker is registered, the engine UI consumes every press and release (Input::ConsumePointer)
// before buttons, the joystick, page menus and game taps see them; only buttons inside a
// blocker's own `root` object (its "yes" / "no" / close buttons) still take clicks. Register when
// the blocker shows and remove it when it hides (or when its object goes):
//
//   PointerBlockers::Add(this, dialogRoot);   // on show
//   PointerBlockers::Remove(this);            // on hide
//
// A module that runs at the engine UI's rank and handles the pointer itself may simply call
// Input::ConsumePointer() instead; the engine UI then leaves the pointer alone for the frame.
// Blockers are per process and cleared when a scene unloads.
#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class GameObject;

class PointerBlockers {
public:
    struct Entry {
        const void* owner;
        Ref<GameObject> root;  // buttons under this object stay live; may be empty
    };
    // Registering an owner again replaces its root.
    static void Add(const void* owner, Ref<GameObject> root = {});
    static void Remove(const void* owner);
    static void Clear();
    static bool Any() { return !List().empty(); }
    // Whether a button on `object` is part of a registered blocker.
    static bool Inside(const GameObject& object);
    static const std::vector<Entry>& entries() { return List(); }

private:
    static std::vector<Entry>& List();
};

}  // namespace engine
