/*
 * Holds the hero's contact rules as constant data, one table per kind of contact, for
 * HeroController::ApplyRules to walk from top to bottom. Each row is tested just before it acts,
 * so it sees what earlier rows changed. No match ends the walk: in scene 7 a strike on an "Enemy"
 * sets isRoommateHit and then also lands the general Blow. Effects run left to right, with a
 * pickup's flag set first and LevelComplete last. Some key and hammer rows set isCashPicked too,
 * so that flag does not mean cash alone. The row count is part of each array's type and must grow
 * with a new row.
 */
#pragma once
// What the hero's contacts do, per scene: collisions with enemies and police, trigger contacts
// with doors and walls (the tools), and what the character controller runs into (the pickups).
// Rows are applied in order; every row whose party, scene and condition hold acts.
#include <array>

#include "hero/HeroLevelRules.h"
#include "hero/HeroRuleTypes.h"

namespace game::hero_rules {

using enum Flag;
using enum Target;

// Shared by the rows that need nothing more than a strike. Rows with a kill threshold write their
// condition out in full, since it replaces this one and must name the strike again. The same tag
// can differ by scene: "MDoor2" opens on a strike alone in scenes 10 and 16, but in scene 19 it
// also carries killsAbove 14 and completes the level. The exit and pickup tables leave the
// condition empty, so a tool is disarmed on leaving its target, and an item is taken on touch,
// without a strike being asked for.
inline constexpr When kStrike{.strike = true};

// Collision start with the hero's body or limbs.
inline constexpr std::array<Rule, 4> kCollisionStart = {{
    // party              scenes                        condition  effects
    {Tag("Enemy"),     kCellmateScenes,                 kStrike, {Set(isRoommateHit), fx::CellmateBlow}},
    {Tag("Enemy"),     In({7, 8, 9, 10, 11, 19}),       kStrike, {Set(isRoommateHit)}},
    {Tag("Enemy"),     kEveryScene,                     kStrike, {fx::Blow}},
    {Tag("PoliceMan"), kEveryScene,                     kStrike, {fx::Blow}},
}};

// Collision end.
inline constexpr std::array<Rule, 2> kCollisionEnd = {{
    {Tag("Enemy"),     kEveryScene, {}, {fx::DisarmBody}},
    {Tag("PoliceMan"), kEveryScene, {}, {fx::DisarmBody}},
}};

// Trigger entry: the tools on doors, walls and locked doors.
inline constexpr std::array<Rule, 9> kTriggerEnter = {{
    // party           scenes                     condition                            effects
    {Tag("Door"),   In({4, 5, 7, 9, 11, 13}), kStrike,                               {fx::CutDoor}},
    {Tag("Door"),   In({16, 18}),             kStrike,                               {fx::CutDoor, Hide(door), fx::LevelComplete}},
    {Tag("Wall"),   kEveryScene,              kStrike,                               {fx::HammerWall}},
    {Tag("MDoor"),  kEveryScene,              {.strike = true, .killsAbove = 1},     {fx::OpenDoor}},
    {Tag("MDoor2"), In({10, 16}),             kStrike,                               {Set(isDoorOpened), fx::OpenDoor}},
    {Tag("MDoor3"), In({11}),                 {.strike = true, .killsAbove = 4},     {Set(isDoorOpened), fx::OpenDoor}},
    {Tag("MDoor3"), In({14}),                 {.strike = true, .killsAbove = 14},    {Set(isDoorOpened), fx::OpenDoor, fx::LevelComplete}},
    {Tag("MDoor2"), In({19}),                 {.strike = true, .killsAbove = 14},    {Set(isDoorOpened), fx::OpenDoor, fx::LevelComplete}},
    {Tag("MDoor3"), In({21}),                 {.strike = true, .killsAbove = 19},    {Set(isDoorOpened), fx::OpenDoor, SwingDoor(loc), fx::LevelComplete}},
}};

// Trigger exit: a tool leaving its target stops striking.
inline constexpr std::array<Rule, 4> kTriggerExit = {{
    {Tag("Wall"),   kEveryScene, {}, {Disarm(hammerused)}},
    {Tag("Door"),   kEveryScene, {}, {Disarm(rodused)}},
    {Tag("MDoor1"), kEveryScene, {}, {Disarm(keyused)}},
    {Tag("MDoor2"), kEveryScene, {}, {Disarm(keyused)}},
}};

// The character controller runs into a pickup.
inline constexpr std::array<Rule, 19> kControllerHit = {{
    // party           scenes                       effects
    {Tag("Rod"),    In({3}),                  {}, {Set(isRodpicked), fx::PickUp, fx::LevelComplete}},
    {Tag("Rod"),    In({4, 7, 9, 11, 18}),    {}, {Set(isRodpicked), fx::PickUp, Show(rodButton), Show(rodused)}},
    {Tag("Rod2"),   In({9, 16}),              {}, {Set(isRodpicked), fx::PickUp, Show(rodButton), Show(rodused), Hide(keyButton), Hide(keyused)}},
    {Tag("Rod"),    In({5, 13}),              {}, {Set(isRodpicked), fx::PickUp, Show(rodButton), Hide(hammerButton), Hide(hammerused), Show(rodused)}},
    {Tag("Hammer"), In({5, 8, 15, 19}),       {}, {Set(isHammerPicked), fx::PickUp, Show(hammerused), Show(hammerButton)}},
    {Tag("Cash"),   kEveryScene,              {}, {Set(isCashPicked), fx::PickUp, Hide(rodused), fx::LevelComplete}},
    {Tag("Key"),    In({6}),                  {}, {fx::PickUp, Show(keyButton), Show(keyused)}},
    {Tag("Key"),    In({7, 9}),               {}, {fx::PickUp, Show(keyButton), Show(keyused), Hide(rodButton), Hide(rodused)}},
    {Tag("Key"),    In({11}),                 {}, {fx::PickUp, Show(keyButton), Show(keyused), Hide(rodButton), Hide(rodused), Hide(spotlightred)}},
    {Tag("Rod"),    In({12}),                 {}, {Set(isRodpicked), fx::PickUp, Hide(hammerused), Hide(hammerButton), Show(rodused), Hide(arresteddialouge), fx::LevelComplete}},
    {Tag("Hammer"), In({10}),                 {}, {fx::PickUp, Hide(keyButton), Hide(keyused), Show(hammerButton), Show(hammerused)}},
    {Tag("Hammer"), In({11}),                 {}, {Set(isCashPicked), fx::PickUp, Hide(keyButton), Hide(keyused), Show(hammerused), fx::LevelComplete}},
    {Tag("Hammer"), In({13}),                 {}, {fx::PickUp, Hide(rodButton), Hide(rodused), Show(hammerButton), Show(hammerused)}},
    {Tag("Key"),    In({13}),                 {}, {Set(isCashPicked), fx::PickUp, Show(keyButton), Show(keyused), Hide(rodButton), Hide(rodused), fx::LevelComplete}},
    {Tag("Key2"),   In({9}),                  {}, {Set(isCashPicked), fx::PickUp, Show(keyused), Hide(rodButton), Hide(rodused), fx::LevelComplete}},
    {Tag("Key"),    In({15}),                 {}, {Set(isCashPicked), fx::PickUp, Show(keyButton), Show(keyused), Hide(hammerButton), Hide(hammerused), fx::LevelComplete}},
    {Tag("Key"),    In({19}),                 {}, {Set(isCashPicked), fx::PickUp, Show(keyButton), Show(keyused), Hide(hammerButton), Hide(hammerused)}},
    {Tag("Key"),    In({21}),                 {}, {fx::DestroyIt, fx::KeyMaterial, Show(keyused), Show(keyButton)}},
    {Name("DP"),    In({22}),                 {}, {fx::DestroyIt, Show(newmaindoor), fx::TurnCamera, Hide(hero), Hide(btns), Hide(joysticks), Hide(map), Hide(pasuebtn)}},
}};

}  // namespace game::hero_rules
