#pragma once
// A fired bullet: creeps along its forward axis and is gone 2 s of real time after it came alive,
// paused game or not.
#include "engine/Engine.h"

namespace game {

class Bullet : public engine::Behaviour {
public:
    float startTime = 0;  // real seconds since start, taken when it comes alive

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<Bullet>& r);
};

}  // namespace game
