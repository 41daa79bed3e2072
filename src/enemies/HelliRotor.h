#pragma once
// A helicopter rotor: `rotationsPerMinute` turns a minute about its vertical axis.
#include "engine/Engine.h"

namespace game {

class HelliRotor : public engine::Behaviour {
public:
    float rotationsPerMinute = 0;
    void Update() override;

    static void reflect(engine::Reflection<HelliRotor>& r);
};

}  // namespace game
