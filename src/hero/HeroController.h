#pragma once
// The hero of the joystick levels. Owns the level-wide hero flags and the kill counter (class-wide
// statics others read and write), and each frame applies the level's reveal rules, shows the kill
// count, finds the enemies and police and lets every attacker in reach fill the damage meter. Its
// contacts (HeroControllerContacts.cpp), fight buttons (HeroControllerButtons.cpp) and the rule
// engine that applies the per-level tables (HeroControllerRules.cpp) live in files of their own.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextMesh.h"
#include "hero/HeroRuleTypes.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class herohealth;

class HeroController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> enemies;    // tagged "Enemy", refreshed each frame
    std::vector<engine::Ref<engine::GameObject>> policemen;  // tagged "PoliceMan", scenes 3..22
    engine::Ref<engine::GameObject> rightpunch, leftpunch, rightkick, leftkick;  // limbs: capsule + audio
    engine::Ref<engine::GameObject> rodused, hammerused, keyused;               // tools: capsule
    engine::Ref<engine::TextMesh> KilledEnemies;
    engine::AssetRef<engine::AudioClip> punchsound, hitsound, cashcollection;
    engine::AssetRef<engine::AudioClip> wallbreaksound, cuttingsoound, dooropensound;
    engine::Ref<engine::GameObject> btns;  // child 4 rod button, 5 hammer button, 6 key button
    engine::Ref<engine::GameObject> pasuebtn, joysticks, map;
    engine::Ref<engine::GameObject> bloodparticles;  // template
    engine::Ref<engine::GameObject> arresteddialouge, deathmessage;
    engine::Ref<engine::GameObject> door, newmaindoor, loc;  // each with a DoorRotate
    engine::Ref<engine::GameObject> rod, hammer, wallbreak, notes;  // hidden until revealed
    engine::Ref<engine::GameObject> spotlightred;
    engine::AssetRef<engine::Material> newmaterial, keymaterial;
    engine::Ref<engine::GameObject> sparks;  // template
    engine::Ref<engine::GameObject> sparkspos;
    int wallbreakcount = 0;

    inline static int KilledEnemyCount = 0;
    inline static bool aniControl = false;
    inline static double aniControlPressTime = 0;  // scaled time of the last fight-button press
    inline static bool isRoommateHit = false;
    inline static int lifeenemylevel4 = 3;
    inline static bool isRodpicked = false;
    inline static bool isWallBreaked = false;
    inline static bool isDoorCut = false;
    inline static bool isDoorOpened = false;
    inline static bool isCashPicked = false;
    inline static bool isHammerPicked = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    // The fight buttons.
    void punchBtn();
    void punchBtn2();
    void kickBtn();
    void kickBtn2();
    void Rod();
    void WallBreak();
    void Key();

    engine::Sequence LevelComplete();
    engine::Sequence LevelFail();
    engine::Sequence messgeoff();
    engine::Sequence messgaeforenemies();
    // Traffic (HeroControllerTraffic.cpp): 5 s after being started with a parked vehicle, set it
    // moving with the wheels of its first four children (tyrerotate, respectively tyrerotate1).
    engine::Sequence TrafficOn(engine::Ref<engine::GameObject> contact);
    engine::Sequence TrafficOn1(engine::Ref<engine::GameObject> contact);

    static void reflect(engine::Reflection<HeroController>& r);

private:
    // Frame steps.
    void ShowKills();
    void EndCellmateReel();
    void FindFoes();
    void StrikeHero(engine::GameObject& attacker, std::string_view kind);
    void Die(engine::GameObject& attacker);

    // The rule engine: applies a table's matching rows to a party (the touched object, the enemy
    // looked at, or nobody for the reveals).
    template <std::size_t N>
    void ApplyRules(const std::array<hero_rules::Rule, N>& table, engine::GameObject* party);
    bool Holds(const hero_rules::Rule& rule, engine::GameObject* party) const;
    void Apply(const hero_rules::Effect& effect, engine::GameObject* party);
    engine::Ref<engine::GameObject> Resolve(hero_rules::Target target);
    static bool* FlagOf(hero_rules::Flag flag);  // nullptr for NoFlag
    void CompleteLevel();
    bool Strikes() const;

    // Deeds of the contacts.
    void CellmateBlow(engine::GameObject& cellmate);
    void MarkStruck(engine::GameObject& cellmate, int bodyPart);
    void Blow(engine::GameObject& struck);
    void CutDoor(engine::GameObject& doorObject);
    void HammerWall(engine::GameObject& wall);
    void OpenDoor(engine::GameObject& doorObject);
    void PickUp(engine::GameObject& item);
    void PushAlongHero(engine::GameObject& object, float force);

    // The fight buttons' shared steps.
    void PressButton(std::string_view operation);
    // Turns to the foe in reach and returns him (empty when none is).
    engine::Ref<engine::GameObject> TurnToFoesInReach();
    engine::Ref<engine::GameObject> FoeToTurnTo(const std::vector<engine::Ref<engine::GameObject>>& foes, float reaches) const;
    void SetArmed(hero_rules::Target target, bool armed);

    engine::Ref<engine::Animator> animator() const;
    void Bleed(const engine::GameObject& prefab, const engine::Transform& at, double lifetime);

    bool levelCompleted_ = false;  // "LevelComplete" has been started in this level
    // The level's end under way ("LevelComplete" or "LevelFail") until its dialog shows. A pause
    // hides the hero, which ends his sequences: it starts again when he shows.
    std::string_view ending_;
    void StartEnding(std::string_view sequence);
    // The cellmate reels from a blow until `reelEnds_` (level time); a blow while he reels does
    // not count. Kept as a time, not a sequence: a pause hides the hero, which ends his sequences.
    engine::Ref<engine::GameObject> reelingCellmate_;
    double reelEnds_ = 0;
    // The move under way lands once: on the foe it was turned to (empty: none in reach), or on
    // the first foe it touches. Its limbs and body touch foes more than once.
    engine::Ref<engine::GameObject> aimedAt_;
    bool moveLanded_ = false;
    // A swing turned to no foe in reach: when it is over (level time; negative: none), the tip
    // says it fell short if it touched nobody while a foe stands near.
    double shortSwingCheck_ = -1.0;
    void TellAShortSwing();
    static bool IsFoe(const engine::GameObject& party);
    bool LandsThisMove(engine::GameObject& party);
};

template <std::size_t N>
void HeroController::ApplyRules(const std::array<hero_rules::Rule, N>& table, engine::GameObject* party) {
    for (const hero_rules::Rule& rule : table)
        if (Holds(rule, party))
            for (const hero_rules::Effect& effect : rule.effects) Apply(effect, party);
}

}  // namespace game
