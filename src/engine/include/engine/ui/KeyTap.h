#pragma once
// A keyboard or pad key that taps a scene object as a finger would: on a frame where the key goes
// down, the pointer presses and releases over the object's place on the main camera's screen, so
// whatever answers taps there (a ray from the camera through the pointer) answers the key too. It
// acts while its object is active and the component switched on; shown dialogs and adverts block
// it as they block a finger. Used for taps on scene colliders that no on-screen Button carries
// (the level's pause button).
#include <string>

#include "engine/Component.h"

namespace engine {

class KeyTap : public Behaviour {
public:
    std::string key;  // a key name of Input.h ("P")

    void OnEnable() override;
    void OnDisable() override;

    static void reflect(Reflection<KeyTap>& r);
};

}  // namespace engine
