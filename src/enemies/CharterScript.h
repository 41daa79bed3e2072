#pragma once
// A walking enemy or zombie on a path. At a barrier ("ZoombieStop") it attacks in place and dies
// while a grenade is about to go off. All CharterScript walkers share one speed, set per scene when
// a walker first runs.
#include <array>

#include "enemies/PathWalker.h"

namespace game {

class CharterScript : public PathWalker {
public:
    inline static float speed = 6.0f;          // all CharterScript walkers, units per second
    inline static int gernatecount = 0;        // killed by grenades in this level
    inline static bool lifeBarChecker = false; // a walker stands at a barrier
    inline static float timeSpawn = 0;         // the frame time of that moment

    // The speed each scene sets; scenes not listed keep the speed of the level before.
    struct SpeedRow {
        int scene;
        float speed;
    };
    static constexpr std::array<SpeedRow, 15> kSpeedByScene = {{
        {3, 6}, {6, 6}, {11, 6},
        {4, 1}, {5, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1},
    }};

    engine::Sequence death();

    static void reflect(engine::Reflection<CharterScript>& r);

protected:
    const WalkerForm& form() const override;
    float walkSpeed() const override { return speed; }
    void ResetClassFields() override;
    void OnMarker() override { StandAtBarrier(lifeBarChecker, timeSpawn); }
    void OnOtherCollider() override { lifeBarChecker = false; }
};

}  // namespace game
