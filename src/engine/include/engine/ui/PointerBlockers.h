#pragma once
// Things that swallow the pointer while they show: modal dialogs and the house advert's
// full-screen card (both through the modal layer, ModalLayer.h), or a dialog built of scene
// objects. This is the one way to block the pointer: while any blocker is registered, the engine
// UI consumes every press and release (Input::pointerConsumed() is true) and ends joystick drags
// and page swipes, before buttons, the joystick, page menus and game taps see them. Only a
// blocker's own controls still act: buttons inside its `root` object (its "yes" / "no" / close
// buttons), and the modal layer's dialogs, which read the swallowed press just after the engine
// UI. Register when the blocker shows and remove it when it hides (or when its object goes):
//
//   PointerBlockers::Add(this, dialogRoot);   // on show
//   PointerBlockers::Remove(this);            // on hide
//
// Blockers are per process and cleared when a scene unloads (the modal layer registers its
// dialogs again when the next scene has loaded, as they stay up).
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
