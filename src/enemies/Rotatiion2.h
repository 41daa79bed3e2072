#pragma once
// A prop that turns about its vertical axis at 120 degrees a second.
#include "engine/Engine.h"

namespace game {

class Rotatiion2 : public engine::Behaviour {
public:
    void Update() override;

    static void reflect(engine::Reflection<Rotatiion2>& r);
};

}  // namespace game
