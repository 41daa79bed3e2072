#pragma once
// The per-level rules of the hero's frame: reveals as the kill count grows, the alarms that wake
// enemies and police, and the damage each kind of attacker does.
#include <array>

#include "hero/HeroRuleTypes.h"

namespace game::hero_rules {

using enum Flag;
using enum Target;

constexpr When KillsAbove(int n) { return {.killsAbove = n}; }

// Reveals, applied each frame before anything else, in this order.
inline constexpr std::array<Rule, 28> kReveal = {{
    // scene                   condition                                      effects
    {kAnyone, In({3}),      KillsAbove(0),                                 {Show(rod)}},
    {kAnyone, In({4}),      KillsAbove(2),                                 {Show(notes)}},
    {kAnyone, In({5}),      KillsAbove(2),                                 {Show(rod), Show(notes)}},
    {kAnyone, In({6}),      KillsAbove(5),                                 {Show(rod), Show(notes)}},
    {kAnyone, In({7}),      KillsAbove(3),                                 {Show(rod)}},
    {kAnyone, In({7}),      KillsAbove(9),                                 {Show(hammer), Show(notes)}},
    {kAnyone, In({8}),      {.isSet = isWallBreaked},                      {Hide(hammerused), Hide(hammerButton)}},
    {kAnyone, In({8}),      KillsAbove(9),                                 {Clear(isWallBreaked), Show(hammerused), Show(hammerButton), Show(notes)}},
    {kAnyone, In({9}),      KillsAbove(4),                                 {Show(door)}},
    {kAnyone, In({9}),      KillsAbove(7),                                 {Show(rod)}},
    {kAnyone, In({9}),      KillsAbove(11),                                {Show(notes)}},
    {kAnyone, In({10}),     KillsAbove(9),                                 {Show(hammer)}},
    {kAnyone, In({10}),     KillsAbove(14),                                {Show(notes)}},
    {kAnyone, In({11}),     KillsAbove(7),                                 {Show(rod)}},
    {kAnyone, In({11}),     KillsAbove(11),                                {Show(wallbreak)}},
    {kAnyone, In({11}),     KillsAbove(14),                                {Show(hammer)}},
    {kAnyone, In({12}),     {.killsAbove = 9, .isClear = isRodpicked},     {Show(rod), Show(arresteddialouge), Show(deathmessage)}},
    {kAnyone, In({13}),     KillsAbove(6),                                 {Show(hammer)}},
    {kAnyone, In({13}),     KillsAbove(9),                                 {Show(rod)}},
    {kAnyone, In({15}),     KillsAbove(14),                                {Show(hammer), Show(rod)}},
    {kAnyone, In({16}),     KillsAbove(14),                                {Show(rod)}},
    {kAnyone, kEveryScene,  KillsAbove(19),                                {Show(notes)}},
    {kAnyone, In({18}),     KillsAbove(14),                                {Show(rod)}},
    {kAnyone, In({19}),     KillsAbove(9),                                 {Show(hammer)}},
    {kAnyone, In({19}),     KillsAbove(14),                                {Show(rod)}},
    {kAnyone, In({20}),     KillsAbove(14),                                {fx::LevelComplete}},
    {kAnyone, In({21}),     KillsAbove(19),                                {Show(rod)}},
    {kAnyone, In({22}),     KillsAbove(9),                                 {Show(rod)}},
}};

// Activations, applied to each "Enemy" and "PoliceMan" after its damage and death checks.
inline constexpr std::array<Rule, 8> kActivation = {{
    // who               scenes                           condition                    effects
    {Tag("Enemy"),     In({7, 8, 9, 10, 11, 19}), {.isSet = isRoommateHit}, {fx::Wake}},
    {Tag("PoliceMan"), In({3, 6}),                {.isSet = isRoommateHit}, {fx::Wake, SwingDoor(door), Show(spotlightred)}},
    {Tag("PoliceMan"), In({4}),                   {.isSet = isDoorCut},     {fx::Wake}},
    {Tag("PoliceMan"), In({5}),                   {.isSet = isWallBreaked}, {fx::Wake}},
    {Tag("PoliceMan"), In({7, 9}),                {.isSet = isDoorCut},     {fx::Wake}},
    {Tag("PoliceMan"), In({10}),                  {.isSet = isDoorOpened},  {fx::Wake, Show(spotlightred)}},
    {Tag("PoliceMan"), In({11}),                  {.isSet = isRoommateHit}, {fx::Wake, SwingDoor(door), SwingDoor(newmaindoor), Show(spotlightred)}},
    {Tag("PoliceMan"), In({12}),                  {.isSet = isWallBreaked}, {fx::Wake}},
}};

// Meter units per second of an attacker in its "Attack" state within reach; attackers add up.
struct DamageRate {
    std::string_view attacker;
    float otherScenes;
    float scenes15to22;
    constexpr float RateIn(int scene) const { return Range(15, 22).Has(scene) ? scenes15to22 : otherScenes; }
};
inline constexpr std::array<DamageRate, 2> kDamage = {{
    // attacker     other scenes  scenes 15..22
    {"Enemy",       1.0f,         0.5f},
    {"PoliceMan",   1.0f,         1.0f},
}};

// Scenes whose police are looked up and processed each frame.
inline constexpr SceneSet kPoliceScenes = Range(3, 22);

// Scenes with a cellmate, the "Enemy" there: once he has been struck, a punch or kick turns to
// a policeman within this many times the policeman's reach before it turns to the cellmate.
inline constexpr SceneSet kCellmateScenes = In({3, 6, 13});
inline constexpr float kGuardBeforeCellmateReach = 2.0f;

}  // namespace game::hero_rules
