#pragma once
// Creeps towards the player.
#include "hero/PlayerFollower.h"

namespace game {

class followPlayer1 : public PlayerFollower {
public:
    inline static float distance = 15;  // the last distance measured to the player

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<followPlayer1>& r) { reflectShared(r); }
};

}  // namespace game
