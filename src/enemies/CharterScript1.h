#pragma once
// A patrolling figure (policemen and others): walks its path out and then straight back to the
// first waypoint, again and again; it has no marker.
#include "enemies/PathWalker.h"

namespace game {

class CharterScript1 : public PathWalker {
public:
    float speed = 2.0f;  // units per second

    static void reflect(engine::Reflection<CharterScript1>& r);

protected:
    const WalkerForm& form() const override;
    float walkSpeed() const override { return speed; }
    void OnMarker() override {}
};

}  // namespace game
