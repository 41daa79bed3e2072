#pragma once
// The roster hero of the melee levels: a fixed roster of up to twenty-one enemy slots with their
// blow counters and deaths, the kill count, the punch and kick buttons with their three sensing
// rays, the rod, hammer and key tools, the pickup contacts and the level-complete sequence.
// The behaviour is split over heroattack.cpp (roster), heroattackStrikes.cpp and heroattackTools.cpp.
#include <array>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextMesh.h"

namespace game {

class heroattack : public engine::Behaviour {
public:
    // Roster (the scene sets every reference; an empty EnemyN is a slot without an enemy).
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::GameObject> Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8, Enemy9, Enemy10, Enemy11, Enemy12, Enemy13, Enemy14, Enemy15, Enemy16, Enemy17, Enemy18, Enemy19, Enemy20, Enemy21;
    engine::Ref<engine::GameObject> cam4, joystick2;
    engine::Ref<engine::GameObject> punchBtn, kickbtn, hammerbtn, stickbtn, keybtn;
    engine::AssetRef<engine::Material> theNewMaterial;  // put on a struck enemy's body parts
    engine::Ref<engine::TextMesh> target;               // shows the kill count
    engine::AssetRef<engine::AudioClip> blastsound;

    // Sensing: what the front, right and left rays found this frame (`empty` for nothing).
    engine::Ref<engine::GameObject> Enemy, Enemy_2, Enemy_3;
    engine::Ref<engine::GameObject> Door, Wall, DoorKey;
    engine::RaycastHit hit, lefthit, ritehit;
    glm::vec3 frontoffSets{0.0f}, leftoffSets{0.0f}, riteoffSets{0.0f};  // world axes
    engine::Ref<engine::GameObject> raycube;  // the rays' base point and axes
    engine::Ref<engine::GameObject> empty;    // stands for nothing sensed
    engine::Ref<engine::Animation> anim;      // set by a strike: the hero's clip player
    engine::AssetRef<engine::AudioClip> hitsound2, hitsound3;

    // Tools and pickups.
    engine::Ref<engine::GameObject> stick, hammer, Key;
    engine::Ref<engine::GameObject> spark, sparkpos, sparkclone, wallbreak;
    engine::AssetRef<engine::AudioClip> rodsound, hammersound, doorunlocksound, collectionsound;

    // Blows taken by slot N's enemy (3 kills it, then 5 and up), its kill flag and its death guard.
    inline static int eneCounter1 = 0, eneCounter2 = 0, eneCounter3 = 0, eneCounter4 = 0, eneCounter5 = 0, eneCounter6 = 0, eneCounter7 = 0;
    inline static int eneCounter8 = 0, eneCounter9 = 0, eneCounter10 = 0, eneCounter11 = 0, eneCounter12 = 0, eneCounter13 = 0, eneCounter14 = 0;
    inline static int eneCounter15 = 0, eneCounter16 = 0, eneCounter17 = 0, eneCounter18 = 0, eneCounter19 = 0, eneCounter20 = 0, eneCounter21 = 0;
    inline static bool enemykilled1 = false, enemykilled2 = false, enemykilled3 = false, enemykilled4 = false, enemykilled5 = false, enemykilled6 = false, enemykilled7 = false;
    inline static bool enemykilled8 = false, enemykilled9 = false, enemykilled10 = false, enemykilled11 = false, enemykilled12 = false, enemykilled13 = false, enemykilled14 = false;
    inline static bool enemykilled15 = false, enemykilled16 = false, enemykilled17 = false, enemykilled18 = false, enemykilled19 = false, enemykilled20 = false, enemykilled21 = false;
    inline static bool b_death1 = false, b_death2 = false, b_death3 = false, b_death4 = false, b_death5 = false, b_death6 = false, b_death7 = false;
    inline static bool b_death8 = false, b_death9 = false, b_death10 = false, b_death11 = false, b_death12 = false, b_death13 = false, b_death14 = false;
    inline static bool b_death15 = false, b_death16 = false, b_death17 = false, b_death18 = false, b_death19 = false, b_death20 = false, b_death21 = false;
    inline static int EnemyCount = 0;  // roster enemies killed in this level
    inline static int punchcounter = 0, kickcounter = 0;
    inline static int stickcounter = 0, doorfall = 0, wallfall = 0, wallcounter = 0, hammercounter = 0,
                      doorkeys = 0, unlock = 0;
    inline static bool b_lvlComplete = false;  // the level's kill goal is met; nothing acts on it

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& contact) override;

    void punchButton();
    void kickButton();
    void stickButton();
    void HammerButton();
    void KeyButton();

    template <int N>
    engine::Sequence enemyDeath() { return RemoveSlotEnemy(N); }
    engine::Sequence lvlcomplete();
    engine::Sequence puncing();
    engine::Sequence kicking();
    engine::Sequence Sticking();
    engine::Sequence WallBreak();
    engine::Sequence Unlocking();

    // Resets every class-wide counter and flag of the roster, strikes and tools.
    static void ResetStatics();

    static void reflect(engine::Reflection<heroattack>& r);

private:
    friend struct heroattackTools;
    // What the running sequences have under way; a pause hides the hero, which ends them.
    bool strikeUnderWay_ = false;
    int reelingSlot_ = 0;  // the slot whose guard reels from the strike's blow, 0 for none
    std::array<bool, 3> toolUnderWay_{};  // rod, hammer, key
    bool completing_ = false;
    bool setUp_ = false;  // Start has run
    void SetUpSceneEnemies();
    void RosterStep(int slot);
    void DeathStep(int slot);
    void MarkLevelGoal();
    void Sense();
    engine::Ref<engine::GameObject> SenseEnemy(const glm::vec3& offset, const glm::vec3& direction,
                                               engine::RaycastHit& into);
    void PressStrike(const char* sequence);
    void TurnToNearestFoe();
    void TurnTo(glm::vec3 at);
    engine::Sequence Strike(int kind);
    void LandBlow(int slot);
    bool IsSensed(const engine::Ref<engine::GameObject>& enemy) const;
    void ShowFightButtons(bool on);
    void PlayOnHero(const engine::AssetRef<engine::AudioClip>& clip);
    void Take(engine::GameObject& pickup);
    engine::Sequence RemoveSlotEnemy(int slot);
    void PressTool(int tool, const char* sequence);
    void ShowToolButton(int tool);
    engine::Sequence ToolSequence(int tool);
};

}  // namespace game
