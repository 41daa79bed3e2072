#pragma once
// The words the hero's per-level tables are written in: which scenes a row holds in, what party it
// matches, its condition and its effects. HeroController applies every table with one engine.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace game::hero_rules {

// A set of scene indices (0..31), or every scene.
struct SceneSet {
    std::uint32_t bits = 0;
    bool every = false;
    constexpr bool Has(int scene) const { return every || (scene >= 0 && scene < 32 && ((bits >> scene) & 1u)); }
};
constexpr SceneSet In(std::initializer_list<int> scenes) {
    SceneSet s;
    for (int scene : scenes) s.bits |= 1u << scene;
    return s;
}
constexpr SceneSet Range(int first, int last) {
    SceneSet s;
    for (int scene = first; scene <= last; ++scene) s.bits |= 1u << scene;
    return s;
}
inline constexpr SceneSet kEveryScene{0, true};
inline constexpr SceneSet kNoScene{};

// The hero's class-wide flags.
enum class Flag { NoFlag, isRoommateHit, isRodpicked, isHammerPicked, isWallBreaked, isDoorCut, isDoorOpened, isCashPicked };

// The objects the rules act on: HeroController's references, the three tool buttons (children 4, 5
// and 6 of `btns`) and the hero's own object.
enum class Target {
    NoTarget, rod, hammer, notes, door, wallbreak, rodused, hammerused, keyused, rightpunch, leftpunch, rightkick,
    leftkick, rodButton, hammerButton, keyButton, arresteddialouge, deathmessage, spotlightred, newmaindoor,
    loc, btns, joysticks, map, pasuebtn, hero,
};

enum class Act {
    Set,                // set a flag
    Clear,              // clear a flag
    Show,               // make the target active
    Hide,               // make the target inactive
    Disarm,             // switch the target's capsule collider off
    SwingDoor,          // enable the DoorRotate of the target
    PickUp,             // play `cashcollection` once on the hero and destroy the touched object
    DestroyIt,          // destroy the touched object without a sound
    KeyMaterial,        // give `keyused` the material `keymaterial`
    TurnCamera,         // clear SmoothFollow.changecam2
    LevelComplete,      // start "LevelComplete", once per level
    CellmateBlow,       // the cellmate takes a blow (lifeenemylevel4)
    Blow,               // the struck enemy or policeman takes a blow (enemylifecount)
    CutDoor,            // the rod cuts the touched door
    HammerWall,         // the hammer strikes the touched wall
    OpenDoor,           // the key opens the touched door
    Wake,               // enable the EnemyController of the object the rule looks at
    DisarmBody,         // switch off the capsule collider on the hero's own object
};

struct Effect {
    Act act;
    Flag flag = Flag::NoFlag;
    Target target = Target::NoTarget;
};
constexpr Effect Set(Flag f) { return {Act::Set, f}; }
constexpr Effect Clear(Flag f) { return {Act::Clear, f}; }
constexpr Effect Show(Target t) { return {Act::Show, Flag::NoFlag, t}; }
constexpr Effect Hide(Target t) { return {Act::Hide, Flag::NoFlag, t}; }
constexpr Effect Disarm(Target t) { return {Act::Disarm, Flag::NoFlag, t}; }
constexpr Effect SwingDoor(Target t) { return {Act::SwingDoor, Flag::NoFlag, t}; }

// The effects that name no flag and no object.
namespace fx {
inline constexpr Effect PickUp{Act::PickUp};
inline constexpr Effect DestroyIt{Act::DestroyIt};
inline constexpr Effect KeyMaterial{Act::KeyMaterial};
inline constexpr Effect TurnCamera{Act::TurnCamera};
inline constexpr Effect LevelComplete{Act::LevelComplete};
inline constexpr Effect CellmateBlow{Act::CellmateBlow};
inline constexpr Effect Blow{Act::Blow};
inline constexpr Effect CutDoor{Act::CutDoor};
inline constexpr Effect HammerWall{Act::HammerWall};
inline constexpr Effect OpenDoor{Act::OpenDoor};
inline constexpr Effect Wake{Act::Wake};
inline constexpr Effect DisarmBody{Act::DisarmBody};
}  // namespace fx

// Which party a row looks at: by tag, by name, or (empty) anyone.
struct Who {
    std::string_view text;
    bool byName = false;
    constexpr bool Matches(std::string_view tag, std::string_view name) const {
        return text.empty() || (byName ? name == text : tag == text);
    }
};
constexpr Who Tag(std::string_view t) { return {t, false}; }
constexpr Who Name(std::string_view n) { return {n, true}; }
inline constexpr Who kAnyone{};

// A row's condition; every part that is given must hold.
struct When {
    bool strike = false;      // the hero's current state carries the tag "Action"
    int killsAbove = -1;      // KilledEnemyCount > killsAbove (-1: no condition)
    Flag isSet = Flag::NoFlag;  // this flag is set
    Flag isClear = Flag::NoFlag;  // this flag is clear
};

struct Rule {
    Who who;
    SceneSet scenes;
    When when;
    std::initializer_list<Effect> effects;
};

}  // namespace game::hero_rules
