#pragma once
// A prop that turns about its vertical axis at `rotateSpeed` degrees a second.
#include "engine/Engine.h"

namespace game {

class slowrotate2 : public engine::Behaviour {
public:
    float rotateSpeed = 0;  // degrees per second
    void Update() override;

    static void reflect(engine::Reflection<slowrotate2>& r);
};

}  // namespace game
