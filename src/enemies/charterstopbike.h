#pragma once
// A bike on a path: at a collider tagged "enemystop" it switches itself off and stops for good.
#include "enemies/PathWalker.h"

namespace game {

class charterstopbike : public PathWalker {
public:
    float speed = 5.0f;  // units per second

    inline static bool lifeBarChecker = false;
    inline static float timeSpawn = 0;

    static void reflect(engine::Reflection<charterstopbike>& r);

protected:
    const WalkerForm& form() const override;
    float walkSpeed() const override { return speed; }
    void ResetClassFields() override;
    void OnMarker() override { SetEnabled(false); }
    void OnOtherCollider() override { lifeBarChecker = false; }
};

}  // namespace game
