#pragma once
// A launcher: on the frame the Return key goes down, at most every 0.5 s, fires a copy of `bullet`
// from `spawner` along this object's forward axis at 100 units per second.
#include "engine/Engine.h"

namespace game {

class EnemybulletShooter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> spawner;  // muzzle: where new bullets start
    engine::Ref<engine::GameObject> bullet;   // template with a rigid body
    float timetofire = 0;                     // game time of the last shot (or of coming alive)

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<EnemybulletShooter>& r);
};

}  // namespace game
