#pragma once
// A placeholder on the helicopter; it does nothing.
#include "engine/Engine.h"

namespace game {

class heliControll : public engine::Behaviour {
public:
    static void reflect(engine::Reflection<heliControll>& r);
};

}  // namespace game
