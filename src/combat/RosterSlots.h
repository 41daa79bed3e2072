#pragma once
// The roster slots of `heroattack` as data: slot N's enemy reference, class-wide counters and
// flags, its melee member class, its removal after death and its blow times.
#include "combat/heroattack.h"

namespace game {

struct RosterSlot {
    int number;
    engine::Ref<engine::GameObject> heroattack::*enemy;
    int* eneCounter;
    bool* enemykilled;
    bool* b_death;
    double removalDelay;         // seconds from the death step (or the blast sound) to removal
    double blastAfter;           // < 0: no blast sound; else seconds before `blastsound` plays
    bool disablesCharterScript;  // the death step switches the path walker off
    double punchBlow, kickBlow;  // seconds from "hit" to "idle" of a landed punch / kick
    // The slot's melee member class; null for the slots that are never struck.
    void (*setMemberEnabled)(const engine::GameObject& enemy, bool on);
    void (*markFirstAttack)();
};

inline constexpr int kStruckSlots = 11;  // slots 1 to 11 take blows and run the death step
inline constexpr int kRosterSlots = 21;

// Slot 1 to 21.
const RosterSlot& RosterSlotOf(int number);

}  // namespace game
