#pragma once
// Carried by spark effects in the scenes; it has no behaviour.
#include "engine/Engine.h"

namespace game {

class SparkStateToggle : public engine::Behaviour {
public:
    static void reflect(engine::Reflection<SparkStateToggle>& r);
};

}  // namespace game
