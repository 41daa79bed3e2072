#pragma once
// Marks a scene object that a finger taps (a menu's 3D button, a dialog's button) as a stop of the
// keyboard and pad focus (FocusNavigator.h): the arrows and the d-pad reach it by its place on the
// main camera's screen, and Return or the pad's A taps it there. On-screen Buttons are stops of
// their own and need no marker.
#include "engine/Component.h"

namespace engine {

class Focusable : public Behaviour {
public:
    static void reflect(Reflection<Focusable>& r);
};

}  // namespace engine
