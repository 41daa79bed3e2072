#pragma once
// Creeps towards the player; once within 1.5 units it makes the player face it.
#include "hero/PlayerFollower.h"

namespace game {

class followPlayer : public PlayerFollower {
public:
    inline static float distance = 5;  // the last distance measured to the player

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<followPlayer>& r) { reflectShared(r); }

private:
    void MakePlayerFaceMe();
};

}  // namespace game
