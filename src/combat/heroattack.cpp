/*
 * Sets up the roster's enemies, turns their hit counters into deaths and completes the level.
 * Start clears the class-wide state and applies the scene's setup; Update then steps the struck
 * slots before it checks the goal and calls Sense. Deaths and completion go on as sequences
 * started by name, so those names must be registered in reflect. Flags record what is under way,
 * and OnEnable reads them to settle or restart whatever a hide has cut short.
 */
#include "combat/heroattack.h"

#include <string>
#include <utility>

#include "combat/RosterSetupTable.h"
#include "combat/RosterSlots.h"
#include "core/ComponentByName.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Radar.h"
#include "level/GameDialogs.h"
#include "level/LevelTips.h"

namespace game {

using namespace engine;

namespace {
constexpr int kHiddenChildOnComplete = 10;

// The child is a position among the enemy's direct children, so reordering them in the model
// changes which part is recoloured.
void Recolour(const GameObject& enemy, int child, const AssetRef<Material>& material) {
    enemy.transform().GetChild(child)->gameObject().GetComponent<Renderer>()->material = material;
}
}  // namespace

// These variables are static and outlive a level, so the next one would begin with old kills and
// dead slots without this. All 21 slots are cleared, not just those that can be struck.
void heroattack::ResetStatics() {
    for (int n = 1; n <= kRosterSlots; ++n) {
        const RosterSlot& slot = RosterSlotOf(n);
        *slot.eneCounter = 0;
        *slot.enemykilled = false;
        *slot.b_death = false;
    }
    EnemyCount = 0;
    punchcounter = kickcounter = 0;
    stickcounter = doorfall = wallfall = wallcounter = hammercounter = doorkeys = unlock = 0;
    b_lvlComplete = false;
}

void heroattack::Start() {
    // Set before the setup, which may end early on a missing enemy, so that a later OnEnable still
    // treats interrupted work as this level's.
    setUp_ = true;
    ResetStatics();
    SetUpSceneEnemies();
}

// The pause dialog hides the hero, which ends his sequences: a strike or a tool cut short shows
// its buttons again, a guard it was striking stops reeling and takes the blow, the dead are still
// carried off and a level being completed completes.
void heroattack::OnEnable() {
    if (!setUp_) return;  // the first time, before the setup: the statics are still the last level's
    // Slots are numbered from 1, so 0 can mean that no guard is reeling.
    if (reelingSlot_) LandBlow(reelingSlot_);
    // The exchange reads and clears the flag in one step, so the next enable does not show the
    // buttons again for the same strike.
    if (std::exchange(strikeUnderWay_, false)) ShowFightButtons(true);
    for (int tool = 0; tool < static_cast<int>(toolUnderWay_.size()); ++tool)
        if (std::exchange(toolUnderWay_[static_cast<std::size_t>(tool)], false)) ShowToolButton(tool);
    // b_death stays true for the rest of the level, so the test of the enemy reference is what
    // skips bodies already removed. A restarted sequence waits its full delay again.
    for (int n = 1; n <= kStruckSlots; ++n)
        if (*RosterSlotOf(n).b_death && this->*RosterSlotOf(n).enemy) StartSequence("enemyDeath" + std::to_string(n));
    if (completing_) StartSequence("lvlcomplete");
}

// A missing enemy object ends the setup there; the statics are already reset.
void heroattack::SetUpSceneEnemies() {
    const int scene = SceneManager::activeSceneIndex();
    for (const RosterSetupRow& row : kRosterSetup) {
        if (row.scene != scene) continue;
        for (const RosterSetupEntry& entry : row.entries) {
            const RosterSlot& slot = RosterSlotOf(entry.slot);
            slot.setMemberEnabled(*(this->*slot.enemy), entry.enable);
        }
    }
}

// The slots are stepped before the goal is checked, so a kill counts towards it in the same frame.
// The label is written first and shows that kill one frame later.
void heroattack::Update() {
    target->text = std::to_string(EnemyCount);
    for (int n = 1; n <= kStruckSlots; ++n) RosterStep(n);
    MarkLevelGoal();
    Sense();
}

// The counter works as a small state machine: 1 and 2 recolour one child each, again in every
// frame, 3 starts the death and becomes 5, and 5 matches no branch. It is a reference, so the
// change reaches the class-wide variable.
void heroattack::RosterStep(int n) {
    const RosterSlot& slot = RosterSlotOf(n);
    int& counter = *slot.eneCounter;
    if (counter == 1) Recolour(*(this->*slot.enemy), 0, theNewMaterial);
    if (counter == 2) Recolour(*(this->*slot.enemy), 1, theNewMaterial);
    if (counter == 3) {
        counter = 5;  // set first, so a death step cut short by a missing part is not tried again
        // A counter that is brought back to 3 after the death is not counted as a second kill.
        if (!*slot.b_death) DeathStep(n);
    }
}

// The kill is counted near the end, so a part found missing before that leaves EnemyCount and
// b_death as they were, although enemykilled is already set.
void heroattack::DeathStep(int n) {
    const RosterSlot& slot = RosterSlotOf(n);
    GameObject& enemy = *(this->*slot.enemy);
    *slot.enemykilled = true;
    for (int child = 0; child < 3; ++child) Recolour(enemy, child, theNewMaterial);
    // The body remains until its removal sequence ends, so it is taken out of collisions now.
    enemy.GetComponent<BoxCollider>()->SetEnabled(false);
    // Slot 5 is the one struck slot whose entry leaves this script as it is.
    if (slot.disablesCharterScript) SetBehaviourEnabled(enemy, "CharterScript", false);
    enemy.GetComponent<CharacterController>()->SetEnabled(false);
    enemy.GetComponent<Animation>()->CrossFade("death");
    StartSequence("enemyDeath" + std::to_string(n));
    EnemyCount += 1;
    *slot.b_death = true;
}

// The flag is only raised here, and ResetStatics lowers it again. The comparison is at least, so
// kills beyond the goal keep it up.
void heroattack::MarkLevelGoal() {
    const int scene = SceneManager::activeSceneIndex();
    for (const RosterGoalRow& row : kRosterGoals)
        if (row.scene == scene && EnemyCount >= row.kills) b_lvlComplete = true;
}

// The two waits add up: slot 17 plays the blast after 0.5 s and is removed 6 s later, 6.5 s in
// all, while slot 1 has a negative blast time and goes after 3.5 s.
Sequence heroattack::RemoveSlotEnemy(int n) {
    const RosterSlot& slot = RosterSlotOf(n);
    if (slot.blastAfter >= 0) {
        co_await Wait(slot.blastAfter);
        PlayOnHero(blastsound);
    }
    co_await Wait(slot.removalDelay);
    Destroy(this->*slot.enemy);
}

Sequence heroattack::lvlcomplete() {
    // When OnEnable restarts this sequence completing_ is already true, so the win is not
    // announced a second time.
    if (!completing_) LevelTips::AnnounceWin();
    completing_ = true;
    co_await Wait(0.1);
    cam4->SetActive(true);
    for (auto button : {&heroattack::joystick2, &heroattack::punchBtn, &heroattack::kickbtn, &heroattack::stickbtn,
                        &heroattack::hammerbtn, &heroattack::keybtn})
        (this->*button)->SetActive(false);
    GetComponent<Animation>()->CrossFade("idle");
    transform().GetChild(kHiddenChildOnComplete)->gameObject().SetActive(false);
    GetComponent<Radar>()->SetEnabled(false);
    co_await Wait(2);
    // Cleared before the dialog opens, so that a later OnEnable does not run the completion again.
    completing_ = false;
    MainCamera->GetComponent<GameDialogs>()->Dia_Success();
    Time::SetTimeScale(0);
}

namespace {
// The fold registers enemyDeath1, enemyDeath2 and so on, each bound to its own template instance;
// N counts from 0, hence the added 1. DeathStep and OnEnable build the same names as strings, so
// the pattern must match in all three places.
template <std::size_t... N>
void ReflectDeathSequences(Reflection<heroattack>& r, std::index_sequence<N...>) {
    (r.sequence("enemyDeath" + std::to_string(N + 1), &heroattack::enemyDeath<static_cast<int>(N + 1)>), ...);
}

// The member pointers come from the slot table, so the name Enemy7 is bound to the same member
// that slot 7 uses.
template <std::size_t... N>
void ReflectEnemies(Reflection<heroattack>& r, std::index_sequence<N...>) {
    (r.field("Enemy" + std::to_string(N + 1), RosterSlotOf(static_cast<int>(N + 1)).enemy), ...);
}
}  // namespace

void heroattack::reflect(Reflection<heroattack>& r) {
    r.field("MainCamera", &heroattack::MainCamera);
    ReflectEnemies(r, std::make_index_sequence<kRosterSlots>());
    r.field("cam4", &heroattack::cam4);
    r.field("joystick2", &heroattack::joystick2);
    r.field("punchBtn", &heroattack::punchBtn);
    r.field("kickbtn", &heroattack::kickbtn);
    r.field("hammerbtn", &heroattack::hammerbtn);
    r.field("stickbtn", &heroattack::stickbtn);
    r.field("keybtn", &heroattack::keybtn);
    r.field("theNewMaterial", &heroattack::theNewMaterial);
    r.field("target", &heroattack::target);
    r.field("blastsound", &heroattack::blastsound);
    r.field("Enemy", &heroattack::Enemy);
    r.field("Enemy_2", &heroattack::Enemy_2);
    r.field("Enemy_3", &heroattack::Enemy_3);
    r.field("Door", &heroattack::Door);
    r.field("Wall", &heroattack::Wall);
    r.field("DoorKey", &heroattack::DoorKey);
    r.field("frontoffSets", &heroattack::frontoffSets);
    r.field("leftoffSets", &heroattack::leftoffSets);
    r.field("riteoffSets", &heroattack::riteoffSets);
    r.field("raycube", &heroattack::raycube);
    r.field("empty", &heroattack::empty);
    r.field("anim", &heroattack::anim);
    r.field("hitsound2", &heroattack::hitsound2);
    r.field("hitsound3", &heroattack::hitsound3);
    r.field("stick", &heroattack::stick);
    r.field("hammer", &heroattack::hammer);
    r.field("Key", &heroattack::Key);
    r.field("spark", &heroattack::spark);
    r.field("sparkpos", &heroattack::sparkpos);
    r.field("sparkclone", &heroattack::sparkclone);
    r.field("wallbreak", &heroattack::wallbreak);
    r.field("rodsound", &heroattack::rodsound);
    r.field("hammersound", &heroattack::hammersound);
    r.field("doorunlocksound", &heroattack::doorunlocksound);
    r.field("collectionsound", &heroattack::collectionsound);
    r.method("punchButton", &heroattack::punchButton);
    r.method("kickButton", &heroattack::kickButton);
    r.method("stickButton", &heroattack::stickButton);
    r.method("HammerButton", &heroattack::HammerButton);
    r.method("KeyButton", &heroattack::KeyButton);
    ReflectDeathSequences(r, std::make_index_sequence<20>());  // slot 21 has none
    r.sequence("lvlcomplete", &heroattack::lvlcomplete);
    r.sequence("puncing", &heroattack::puncing);
    r.sequence("kicking", &heroattack::kicking);
    r.sequence("Sticking", &heroattack::Sticking);
    r.sequence("WallBreak", &heroattack::WallBreak);
    r.sequence("Unlocking", &heroattack::Unlocking);
}
REGISTER_COMPONENT(heroattack)

}  // namespace game
