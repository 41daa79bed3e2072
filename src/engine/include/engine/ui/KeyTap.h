#pragma once
// A keyboard or pad key that taps a scene object as a finger would: on a frame where the key goes
// down, the pointer presses and releases over the object's place on the main camera's screen, so
// whatever answers taps there (a ray from the camera through the pointer) answers the key too. It
// acts while its object is active and the component switched on; shown dialogs and adverts block
// it as they block a finger. Used for taps on scene colliders that no on-screen Button carries
// (the level's pause button, its dialogs' buttons). The key it acts on is consumed, press and
// release; of key-taps for one key, the one switched on last acts.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

class KeyTap : public Behaviour {
public:
    std::string key;  // key names of Input.h, separated by spaces ("P Escape")

    // The first of its keys that went down this frame, if any.
    std::optional<KeyCode> KeyDownNow(const InputState& input) const;

    void OnEnable() override;
    void OnDisable() override;

    static void reflect(Reflection<KeyTap>& r);
};

}  // namespace engine
