#pragma once
// Stand-ins for the path walkers and the joystick hero's event handler, which the roster levels
// only switch on and off by class name.
#include "engine/Engine.h"

namespace roster_testing {

class CharterScript : public engine::Behaviour {
public:
    static void reflect(engine::Reflection<CharterScript>&) {}
};
class CharterScript1 : public engine::Behaviour {
public:
    static void reflect(engine::Reflection<CharterScript1>&) {}
};
class charterscript2 : public engine::Behaviour {
public:
    static void reflect(engine::Reflection<charterscript2>&) {}
};
class JoystickEvent : public engine::Behaviour {
public:
    static void reflect(engine::Reflection<JoystickEvent>&) {}
};

}  // namespace roster_testing
