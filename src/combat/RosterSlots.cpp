/*
 * Ties each numbered slot to its enemy reference, counters and flags in heroattack, so that
 * callers can loop over slots instead of naming each member. The table itself is constant, but its
 * pointers lead to shared mutable state: a write through eneCounter changes the static that the
 * rest of the game reads. Each melee class is reduced to two plain function pointers, so callers
 * need not know its type. The enemy field is a pointer to member and has to be combined with a
 * heroattack instance, while the counters and flags are reached without one.
 */
#include "combat/RosterSlots.h"

#include <array>
#include <cassert>

#include "enemies/attacking.h"
#include "enemies/attacking10.h"
#include "enemies/attacking11.h"
#include "enemies/attacking2.h"
#include "enemies/attacking3.h"
#include "enemies/attacking4.h"
#include "enemies/attacking5.h"
#include "enemies/attacking6.h"
#include "enemies/attacking7.h"
#include "enemies/attacking8.h"
#include "enemies/attacking9.h"

namespace game {

namespace {
// One instance is made per melee class, which gives the differently typed components a common
// signature that fits in the table. The enemy must carry an M, since the result of the lookup is
// used at once.
template <class M>
void SetMemberEnabled(const engine::GameObject& enemy, bool on) {
    enemy.GetComponent<M>()->SetEnabled(on);
}
// The flag belongs to the class and not to an object, so no enemy is passed in, and one call
// affects all instances of M.
template <class M>
void MarkFirstAttack() {
    M::firstattack = true;
}

// Slots 12 to 21 are carried as declared; nothing strikes them. Slot 21 has no death sequence.
constexpr std::array<RosterSlot, kRosterSlots> kSlots = {{
        {1, &heroattack::Enemy1, &heroattack::eneCounter1, &heroattack::enemykilled1, &heroattack::b_death1,
         3.5, -1, true, 0.3, 0.3, &SetMemberEnabled<attacking>, &MarkFirstAttack<attacking>},
        {2, &heroattack::Enemy2, &heroattack::eneCounter2, &heroattack::enemykilled2, &heroattack::b_death2,
         2.9, -1, true, 0.3, 0.3, &SetMemberEnabled<attacking2>, &MarkFirstAttack<attacking2>},
        {3, &heroattack::Enemy3, &heroattack::eneCounter3, &heroattack::enemykilled3, &heroattack::b_death3,
         2.9, -1, true, 0.3, 0.4, &SetMemberEnabled<attacking3>, &MarkFirstAttack<attacking3>},
        {4, &heroattack::Enemy4, &heroattack::eneCounter4, &heroattack::enemykilled4, &heroattack::b_death4,
         3.5, -1, true, 0.3, 0.4, &SetMemberEnabled<attacking4>, &MarkFirstAttack<attacking4>},
        {5, &heroattack::Enemy5, &heroattack::eneCounter5, &heroattack::enemykilled5, &heroattack::b_death5,
         5, -1, false, 0.3, 0.3, &SetMemberEnabled<attacking5>, &MarkFirstAttack<attacking5>},
        {6, &heroattack::Enemy6, &heroattack::eneCounter6, &heroattack::enemykilled6, &heroattack::b_death6,
         5, -1, true, 0.3, 0.3, &SetMemberEnabled<attacking6>, &MarkFirstAttack<attacking6>},
        {7, &heroattack::Enemy7, &heroattack::eneCounter7, &heroattack::enemykilled7, &heroattack::b_death7,
         6, -1, true, 0.3, 0.3, &SetMemberEnabled<attacking7>, &MarkFirstAttack<attacking7>},
        {8, &heroattack::Enemy8, &heroattack::eneCounter8, &heroattack::enemykilled8, &heroattack::b_death8,
         5, -1, true, 0.3, 0.4, &SetMemberEnabled<attacking8>, &MarkFirstAttack<attacking8>},
        {9, &heroattack::Enemy9, &heroattack::eneCounter9, &heroattack::enemykilled9, &heroattack::b_death9,
         5, -1, true, 0.3, 0.3, &SetMemberEnabled<attacking9>, &MarkFirstAttack<attacking9>},
        {10, &heroattack::Enemy10, &heroattack::eneCounter10, &heroattack::enemykilled10, &heroattack::b_death10,
         5, -1, true, 0.3, 0.3, &SetMemberEnabled<attacking10>, &MarkFirstAttack<attacking10>},
        {11, &heroattack::Enemy11, &heroattack::eneCounter11, &heroattack::enemykilled11, &heroattack::b_death11,
         5, -1, true, 0.3, 0.3, &SetMemberEnabled<attacking11>, &MarkFirstAttack<attacking11>},
        {12, &heroattack::Enemy12, &heroattack::eneCounter12, &heroattack::enemykilled12, &heroattack::b_death12,
         5, -1, true, 0, 0, nullptr, nullptr},
        {13, &heroattack::Enemy13, &heroattack::eneCounter13, &heroattack::enemykilled13, &heroattack::b_death13,
         5, -1, true, 0, 0, nullptr, nullptr},
        {14, &heroattack::Enemy14, &heroattack::eneCounter14, &heroattack::enemykilled14, &heroattack::b_death14,
         5, -1, true, 0, 0, nullptr, nullptr},
        {15, &heroattack::Enemy15, &heroattack::eneCounter15, &heroattack::enemykilled15, &heroattack::b_death15,
         5, -1, true, 0, 0, nullptr, nullptr},
        {16, &heroattack::Enemy16, &heroattack::eneCounter16, &heroattack::enemykilled16, &heroattack::b_death16,
         5, -1, true, 0, 0, nullptr, nullptr},
        {17, &heroattack::Enemy17, &heroattack::eneCounter17, &heroattack::enemykilled17, &heroattack::b_death17,
         6, 0.5, true, 0, 0, nullptr, nullptr},
        {18, &heroattack::Enemy18, &heroattack::eneCounter18, &heroattack::enemykilled18, &heroattack::b_death18,
         5, 0.1, true, 0, 0, nullptr, nullptr},
        {19, &heroattack::Enemy19, &heroattack::eneCounter19, &heroattack::enemykilled19, &heroattack::b_death19,
         6, 0.5, true, 0, 0, nullptr, nullptr},
        {20, &heroattack::Enemy20, &heroattack::eneCounter20, &heroattack::enemykilled20, &heroattack::b_death20,
         6, 0.5, true, 0, 0, nullptr, nullptr},
        {21, &heroattack::Enemy21, &heroattack::eneCounter21, &heroattack::enemykilled21, &heroattack::b_death21,
         5, -1, true, 0, 0, nullptr, nullptr},
}};
}  // namespace

// Looks a slot up by position and not by its number field, so the entries must stay in numeric
// order without gaps: slot 17 is read from index 16. The reference returned points into the
// constant table and stays valid for the whole run, so callers may keep it across a sequence's
// waits.
const RosterSlot& RosterSlotOf(int number) {
    // Callers have to keep to this range themselves, because the check is present only in builds
    // with assertions enabled. Zero is not a slot.
    assert(number >= 1 && number <= kRosterSlots && "roster slots are numbered 1 to 21");
    return kSlots[static_cast<std::size_t>(number - 1)];
}

}  // namespace game
