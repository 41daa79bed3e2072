#pragma once
// The melee enemies of the roster levels: one behaviour shared by the eleven member classes
// `attacking`, `attacking2` … `attacking11`. Each member serves one roster slot of `heroattack`
// and keeps its state in class-wide fields of its own, so a member class sits on at most one
// enemy of a level. Two forms: the door-pushing form engages within 10 units, runs and swings
// doors; the cellmate form waits until a cellmate slot is hit, then engages within 15 and walks.
#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"

namespace game {

enum class MeleeForm { DoorPushing, Cellmate };

// Where a member class keeps its class-wide fields; `cellmate` is null in the door-pushing form.
struct MeleeStatics {
    float* distance;
    bool* b_enemychecker;
    bool* firstattack;
    bool* b_attackChecker;
    int* lifeCount;
    bool* cellmate;
};

class MeleeEnemy : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hero;
    engine::Ref<engine::GameObject> mainCamera;  // carries GameDialogs
    engine::Ref<engine::GameObject> raycube;     // sight ray marker: position and forward
    glm::vec3 frontoffSets{0.0f};                // world axes, added to the marker's position
    float speed;                                 // chase speed, units per second
    engine::AssetRef<engine::AudioClip> attacksound, hitsound;
    engine::RaycastHit hit;                      // the sight ray's last hit
    engine::Ref<engine::GameObject> door;        // door-pushing form: the last door the ray met

    static constexpr float kSight = 1.5f;  // sight ray length
    static constexpr float kReach = 1.5f;  // punches below this distance
    static constexpr int kSeriesLength = 25;

    void Start() override;
    void Update() override;

    engine::Sequence AttackOnHero();
    engine::Sequence herohit();
    engine::Sequence enemcheck();
    engine::Sequence Darwaza(engine::Ref<engine::GameObject> doorObject);
    engine::Sequence lvlfailed();

    MeleeForm form() const { return form_; }
    int slot() const { return slot_; }

protected:
    MeleeEnemy(MeleeForm form, int slot, MeleeStatics statics);

    template <class T>
    static void reflectMember(engine::Reflection<T>& r) {
        r.field("hero", &MeleeEnemy::hero);
        r.field("mainCamera", &MeleeEnemy::mainCamera);
        r.field("raycube", &MeleeEnemy::raycube);
        r.field("frontoffSets", &MeleeEnemy::frontoffSets);
        r.field("speed", &MeleeEnemy::speed);
        r.field("attacksound", &MeleeEnemy::attacksound);
        r.field("hitsound", &MeleeEnemy::hitsound);
        r.field("door", &MeleeEnemy::door);
        r.sequence("AttackOnHero", &MeleeEnemy::AttackOnHero);
        r.sequence("herohit", &MeleeEnemy::herohit);
        r.sequence("enemcheck", &MeleeEnemy::enemcheck);
        r.sequence("Darwaza", &MeleeEnemy::Darwaza);
        r.sequence("lvlfailed", &MeleeEnemy::lvlfailed);
    }

private:
    bool Killed() const;
    void LookAhead();
    bool Engaged() const;
    bool SeesHero() const;
    void Disengage();
    void Engage();
    void StopAttacking();
    static bool AnyCellmateHit();

    MeleeForm form_;
    int slot_;
    MeleeStatics s_;
    double enemcheckStartedAt_ = -1;  // game time of the latest "enemcheck"
};

}  // namespace game
