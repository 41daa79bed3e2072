#pragma once
// A zombie on a path: stops at a barrier ("ZoombieStop") to attack and dies while a grenade is
// about to go off. All charterscript5 walkers walk at one class-wide speed.
#include "enemies/PathWalker.h"

namespace game {

class charterscript5 : public PathWalker {
public:
    inline static float speed = 2.0f;
    inline static int gernatecount = 0;
    inline static bool lifeBarChecker = false;
    inline static float timeSpawn = 0;

    engine::Sequence death();

    static void reflect(engine::Reflection<charterscript5>& r);

protected:
    const WalkerForm& form() const override;
    float walkSpeed() const override { return speed; }
    void ResetClassFields() override;
    void OnMarker() override { StandAtBarrier(lifeBarChecker, timeSpawn); }
    void OnOtherCollider() override { lifeBarChecker = false; }
};

}  // namespace game
