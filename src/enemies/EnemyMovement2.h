#pragma once
// A simple follower: walks straight at the hero (the object tagged "Player") at 1 unit per second
// while the hero is between `minRange` and `maxRange` away.
#include "engine/Engine.h"

namespace game {

class EnemyMovement2 : public engine::Behaviour {
public:
    int maxRange = 0;
    int minRange = 0;
    engine::Ref<engine::Transform> myTransform;  // its own placement, taken when it comes alive
    engine::Ref<engine::Transform> target;       // the hero's placement

    void Awake() override;
    void Start() override;
    void Update() override;
    static void reflect(engine::Reflection<EnemyMovement2>& r);
};

}  // namespace game
