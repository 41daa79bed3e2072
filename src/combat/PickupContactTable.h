/*
 * Holds pure data: a row is keyed by scene index and object name and points at a list of effects
 * to be applied from left to right. The lists are built by small constexpr makers, and several
 * rows share one. Rows keep spans rather than copies, so the lists must be constants that live as
 * long as the table. Hero objects are named through pointers to members of heroattack, which lets
 * the table exist without a hero instance.
 */
#pragma once
// What the roster hero's contacts with named pickups do, per scene, in order.
#include <span>
#include <string_view>

#include "combat/heroattack.h"

namespace game {

enum class PickupItem { Rod, Key, Hammer, Cash };  // the item components on the main camera

struct PickupEffect {
    // Take and Complete need no operand, so both fields below keep their defaults for them.
    enum Kind { ItemOff, ItemOn, Take, Show, Hide, Complete } kind;
    PickupItem item = PickupItem::Rod;                         // ItemOff, ItemOn
    engine::Ref<engine::GameObject> heroattack::*object = nullptr;  // Show, Hide
};

// Each pair of scene and name occurs once in the table, so a contact has at most one row.
struct PickupRow {
    int scene;
    // Case and spaces count: "cash" is written in lower case, and "Rod 2" is a different pickup
    // from "Rod".
    std::string_view name;  // the touched object's name, exactly
    std::span<const PickupEffect> effects;
};

namespace pickup_effects {
using E = PickupEffect;
using I = PickupItem;
inline constexpr E Off(I i) { return {E::ItemOff, i}; }
inline constexpr E On(I i) { return {E::ItemOn, i}; }
inline constexpr E Take{E::Take};
inline constexpr E Complete{E::Complete};
// The Rod here is only a filler, since the aggregate needs a value before the member pointer; it
// says nothing about the object being shown.
inline constexpr E Show(engine::Ref<engine::GameObject> heroattack::*o) { return {E::Show, I::Rod, o}; }
inline constexpr E Hide(engine::Ref<engine::GameObject> heroattack::*o) { return {E::Hide, I::Rod, o}; }
using h = heroattack;

// Where a list has Off, it stands before Take: an item component reapplies its matching rows every
// frame, so it must be stopped first or it would show the pickup again.
inline constexpr E k3Rod[] = {Off(I::Rod), Take, Show(&h::stick), Complete};
// RodItem has no row for scene 4, so there is nothing to switch off before the rod is taken.
inline constexpr E k4Rod[] = {Take, Show(&h::stick), Show(&h::stickbtn)};
inline constexpr E k4Cash[] = {Off(I::Cash), Take, Hide(&h::stick), Complete};
// HammerItem likewise has no row for scene 5.
inline constexpr E k5Hammer[] = {Take, Show(&h::hammer), Show(&h::hammerbtn)};
// A change of tool hides both the model and the button of the one being replaced, so that a single
// tool is on offer.
inline constexpr E k5Rod[] = {Off(I::Rod), Take, Show(&h::stick), Show(&h::stickbtn), Hide(&h::hammer), Hide(&h::hammerbtn)};
inline constexpr E kCash[] = {Off(I::Cash), Take, Complete};
inline constexpr E k6Key[] = {Off(I::Key), Take, Show(&h::Key), Show(&h::keybtn)};
inline constexpr E kRodArms[] = {Off(I::Rod), Take, Show(&h::stick), Show(&h::stickbtn)};
inline constexpr E kKeySwap[] = {Off(I::Key), Take, Hide(&h::stick), Hide(&h::stickbtn), Show(&h::Key), Show(&h::keybtn)};
inline constexpr E k8Hammer[] = {Off(I::Hammer), Take, Show(&h::hammer), Show(&h::hammerbtn)};
// Scene 9 alternates between two components. Taking the first key switches the rod component on,
// whose row for three kills shows rod2; taking that in k9Rod2 switches the key component back on,
// whose row for five kills shows key2.
inline constexpr E k9Key[] = {On(I::Rod), Off(I::Key), Take, Hide(&h::stick), Hide(&h::stickbtn), Show(&h::Key), Show(&h::keybtn)};
inline constexpr E k9Rod2[] = {Off(I::Rod), On(I::Key), Take, Show(&h::stick), Show(&h::stickbtn), Hide(&h::keybtn), Hide(&h::Key)};
inline constexpr E kKeyFinal[] = {Off(I::Key), Take, Hide(&h::stick), Show(&h::Key), Complete};
inline constexpr E k10Hammer[] = {Off(I::Hammer), Take, Show(&h::hammer), Show(&h::hammerbtn), Hide(&h::keybtn)};
inline constexpr E k11Hammer[] = {Off(I::Hammer), Take, Show(&h::hammer), Show(&h::hammerbtn), Hide(&h::keybtn), Hide(&h::Key), Complete};

inline constexpr E k13Hammer[] = {Off(I::Hammer), Take, Show(&h::hammer), Show(&h::hammerbtn), Hide(&h::stickbtn), Hide(&h::stick)};
inline constexpr E k15Hammer[] = {Off(I::Hammer), Take, Show(&h::hammer), Show(&h::hammerbtn), Hide(&h::Key)};
inline constexpr E k15Key[] = {Off(I::Key), Take, Hide(&h::hammerbtn), Hide(&h::hammer), Show(&h::Key), Show(&h::keybtn)};
}  // namespace pickup_effects

// The number in a list's name does not limit it to that scene: k3Rod also serves scene 12, k5Rod
// scene 13 and k6Key scene 16, so an edit to a list changes every row that points at it.
inline constexpr PickupRow kPickupRows[] = {
    {3, "Rod", pickup_effects::k3Rod},
    {4, "Rod", pickup_effects::k4Rod},
    {4, "cash", pickup_effects::k4Cash},
    {5, "Hammer", pickup_effects::k5Hammer},
    {5, "Rod", pickup_effects::k5Rod},
    {5, "cash", pickup_effects::kCash},
    {6, "Key", pickup_effects::k6Key},
    {6, "cash", pickup_effects::kCash},
    {7, "Rod", pickup_effects::kRodArms},
    {7, "Key", pickup_effects::kKeySwap},
    {7, "cash", pickup_effects::kCash},
    {8, "Hammer", pickup_effects::k8Hammer},
    {8, "cash", pickup_effects::kCash},
    {9, "Rod", pickup_effects::kRodArms},
    {9, "Key", pickup_effects::k9Key},
    {9, "Rod 2", pickup_effects::k9Rod2},
    {9, "Key 2", pickup_effects::kKeyFinal},
    {10, "Hammer", pickup_effects::k10Hammer},
    {10, "cash", pickup_effects::kCash},
    {11, "Rod", pickup_effects::kRodArms},
    {11, "Key", pickup_effects::kKeySwap},
    {11, "Hammer", pickup_effects::k11Hammer},
    {12, "Rod", pickup_effects::k3Rod},
    {13, "Rod", pickup_effects::k5Rod},
    {13, "Hammer", pickup_effects::k13Hammer},
    {13, "Key", pickup_effects::kKeyFinal},
    {15, "Hammer", pickup_effects::k15Hammer},
    {15, "Key", pickup_effects::k15Key},
    {16, "Key", pickup_effects::k6Key},
};

}  // namespace game
