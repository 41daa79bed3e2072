#pragma once
// What followPlayer and followPlayer1 share: a fixed step per frame straight towards the player,
// with a speed class that picks the step.
#include "engine/Engine.h"

namespace game {

class PlayerFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;
    int tag = 0;           // speed class 1..5; other values keep `stepSpeed`
    float stepSpeed = 0;   // units per frame, not scaled by time

protected:
    void ApplySpeedClass();
    // Measures the distance to the player, then steps towards it; returns the distance measured.
    float StepTowardsPlayer();

    template <class T>
    static void reflectShared(engine::Reflection<T>& r) {
        r.field("player", &PlayerFollower::player);
        r.field("tag", &PlayerFollower::tag);
        r.field("stepSpeed", &PlayerFollower::stepSpeed);
    }
};

}  // namespace game
