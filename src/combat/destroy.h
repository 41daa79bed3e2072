#pragma once
// Removes its own object 0.4 s after it comes alive (short-lived effects).
#include "engine/Engine.h"

namespace game {

class destroy : public engine::Behaviour {
public:
    void Start() override;
    static void reflect(engine::Reflection<destroy>& r);
};

}  // namespace game
