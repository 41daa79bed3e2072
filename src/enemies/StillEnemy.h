#pragma once
// A gunman: walks straight at the hero and, within `farDist`, stands and fires (clip, sound and
// muzzle flash). Its fire changes no meter of the hero.
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"

namespace game {

class PlayerHealthScript;

class StillEnemy : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Myself;  // its clip player shows the walking clip
    float farDist = 10.0f;                   // firing distance
    std::string animationPlay = "walk";      // the walking clip
    engine::Ref<engine::GameObject> fireSpark;  // may be empty
    engine::AssetRef<engine::AudioClip> enemyshootingSound;

    engine::Ref<engine::GameObject> Target;  // the object tagged "Player"
    engine::RaycastHit hit;                  // last ground hit
    bool isHit = false;                      // the hero came within firing distance in the last 3 s
    engine::Ref<PlayerHealthScript> PHS;     // kept; nothing reads it

    void Start() override;
    void Update() override;

    engine::Sequence Decrease();

    static void reflect(engine::Reflection<StillEnemy>& r);

private:
    void CrossFadeWalk();
    void KeepOnGround();
    void Walk(glm::vec3 lookPoint);
    void Fire(glm::vec3 lookPoint);
    void NoticeHero();
    void ShowSpark(bool on);
    void TurnTo(glm::vec3 lookPoint);
};

}  // namespace game
