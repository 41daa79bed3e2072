#pragma once
// A prop that turns about its vertical axis at 18 degrees a second.
#include "engine/Engine.h"

namespace game {

class Rotatiion : public engine::Behaviour {
public:
    void Update() override;

    static void reflect(engine::Reflection<Rotatiion>& r);
};

}  // namespace game
