/*
 * Two constant tables keyed by scene index drive the roster levels. heroattack::Start walks the
 * setup table once and turns each entry's slot into a melee member through RosterSlotOf, while its
 * Update compares the goals with the kill count every frame. A scene without a row is left alone:
 * scenes 12 and 13, for example, have a setup but no kill goal.
 */
#pragma once
// Per-scene data of the roster levels: which slots' melee members the setup switches on or off,
// in order, and the kill count that marks the level's goal.
#include <span>

namespace game {

// The slot must be 1 to 11, because the setup calls the slot's setMemberEnabled directly and that
// pointer is null from slot 12 on.
struct RosterSetupEntry {
    int slot;
    bool enable;
};

struct RosterSetupRow {
    int scene;
    std::span<const RosterSetupEntry> entries;
};

namespace roster_setup {
// False switches a member off explicitly; a slot that is not listed keeps the state the scene gave
// it.
inline constexpr RosterSetupEntry k3[] = {{1, false}, {2, true}};
inline constexpr RosterSetupEntry k4[] = {{1, true}, {3, true}, {4, true}};
inline constexpr RosterSetupEntry k6[] = {{1, false}, {2, true}, {3, true}};
inline constexpr RosterSetupEntry k7[] = {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}};
inline constexpr RosterSetupEntry k8[] = {{2, true}, {5, true}, {6, true}, {7, true}};
inline constexpr RosterSetupEntry k10[] = {{1, true}, {2, true}, {3, true}, {4, true}, {8, true}};
inline constexpr RosterSetupEntry k11[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, true}, {8, true}};
inline constexpr RosterSetupEntry k12[] = {{4, true}, {8, true}};
inline constexpr RosterSetupEntry k13[] = {{1, true}, {2, true}, {4, true}, {8, true}};
inline constexpr RosterSetupEntry k14[] = {{1, true}, {9, true}, {3, true}, {10, true}, {11, true}, {8, true}};
inline constexpr RosterSetupEntry k15[] = {{1, true}, {3, true}, {4, true}, {9, true}, {10, true}, {11, true}, {8, true}};
inline constexpr RosterSetupEntry k17[] = {{1, true}, {3, true}, {8, true}};
}  // namespace roster_setup

// Scenes 4 and 5, 7 and 9, and 15 and 16 share a list, so an edit for one changes the other.
inline constexpr RosterSetupRow kRosterSetup[] = {
    {3, roster_setup::k3},   {4, roster_setup::k4},   {5, roster_setup::k4},   {6, roster_setup::k6},
    {7, roster_setup::k7},   {8, roster_setup::k8},   {9, roster_setup::k7},   {10, roster_setup::k10},
    {11, roster_setup::k11}, {12, roster_setup::k12}, {13, roster_setup::k13}, {14, roster_setup::k14},
    {15, roster_setup::k15}, {16, roster_setup::k15}, {17, roster_setup::k17},
};

struct RosterGoalRow {
    int scene;
    int kills;  // `b_lvlComplete` is set once `EnemyCount` reaches it
};

// In scene 5 the first four kills leave the flag down and the fifth raises it.
inline constexpr RosterGoalRow kRosterGoals[] = {{3, 3}, {4, 3}, {5, 5},   {6, 4},   {7, 7},
                                                 {8, 10}, {9, 6}, {10, 12}, {11, 7}, {14, 6}};

}  // namespace game
