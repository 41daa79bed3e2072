#pragma once
// A car of the street traffic: drives its path and leaves the game at the road's end ("boxend").
// `tag` names the pair of drivable car and look-alike it belongs to.
#include "enemies/PathWalker.h"

namespace game {

class charterscript2 : public PathWalker {
public:
    float speed = 5.0f;  // units per second
    int tag = 0;         // the car's number, 1..5

    inline static bool lifeBarChecker = false;
    inline static float timeSpawn = 0;

    static void reflect(engine::Reflection<charterscript2>& r);

protected:
    const WalkerForm& form() const override;
    float walkSpeed() const override { return speed; }
    void ResetClassFields() override;
    void OnMarker() override { gameObject().SetActive(false); }
    void OnOtherCollider() override { lifeBarChecker = false; }
};

}  // namespace game
