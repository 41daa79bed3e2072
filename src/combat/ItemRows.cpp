/*
 * Conditions keep no state of their own: each test reads the class-wide variable behind the
 * counter afresh.
 */
#include "combat/ItemRows.h"

#include "combat/heroattack.h"
#include "hero/ClimbJump.h"

namespace game {

bool ItemCondition::Holds() const {
    int current = 0;
    switch (counter) {
        case ItemCounter::EnemyCount: current = heroattack::EnemyCount; break;
        case ItemCounter::wallcounter: current = heroattack::wallcounter; break;
        case ItemCounter::wallfall: current = heroattack::wallfall; break;
        case ItemCounter::unlock: current = heroattack::unlock; break;
        case ItemCounter::eneCounter5: current = heroattack::eneCounter5; break;
        // The flag becomes 1 or 0 so that the same integer comparison serves it.
        case ItemCounter::isJumped: current = ClimbJump::isJumped ? 1 : 0; break;
    }
    // For a value of 3, a count of 4 fails the exact test but passes the at-least one.
    return atLeast ? current >= value : current == value;
}

void ResetKillCount() { heroattack::EnemyCount = 0; }

}  // namespace game
