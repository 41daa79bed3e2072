#pragma once
// The enemy of the joystick levels: runs on the navigation mesh toward the hero, attacks within
// its agent's stopping distance, shows its wounds on its body parts and, when its blows-left
// counter runs out, leaves a corpse and counts the kill. Scenes keep it switched off until the
// hero's level rules wake it, or spawn it after "play".
#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class EnemyController : public engine::Behaviour {
public:
    int enemylifecount = 0;                          // blows it can still take
    engine::AssetRef<engine::Material> newmaterial;  // put on wounded body parts
    engine::Ref<engine::GameObject> deadcharacter;   // template: the corpse
    engine::Ref<engine::GameObject> bloodparticles;  // template: blood where it is struck
    engine::AssetRef<engine::AudioClip> reactsound;
    engine::Ref<engine::GameObject> player;
    float edistance = 0;
    bool deathcheck = false;
    engine::Ref<engine::Animator> eanimator;
    engine::Ref<engine::NavMeshAgent> newagent;

    // Farther than this the enemy stands idle.
    static constexpr float kChaseDistance = 15.0f;

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<EnemyController>& r);

private:
    void Wounds();
    void Wound(int bodyPart);
    void ReportDeath();
    void ChaseOrAttack();
};

}  // namespace game
