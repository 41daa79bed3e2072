/*
 * Update hands the table below to the shared row matcher, which shows or hides the objects bound
 * through reflect. A row is applied in each frame in which its counter stands at exactly the given
 * value, and moving past that value reverses nothing.
 */
#include "combat/Items.h"

#include "combat/ItemRows.h"

namespace game {

using namespace engine;

namespace {
using T = Items;
using E = ItemEffect<T>;
constexpr E kShowRodHideSpot[] = {ShowItem(&T::rod), HideItem(&T::redspotlight)};
constexpr E kShowCashbox[] = {ShowItem(&T::cashbox)};
constexpr E kShowRodCashbox[] = {ShowItem(&T::rod), ShowItem(&T::cashbox)};
constexpr E kHideSpot[] = {HideItem(&T::redspotlight)};
constexpr E kShowKeyCashbox[] = {ShowItem(&T::key), ShowItem(&T::cashbox)};
constexpr E kShowRod[] = {ShowItem(&T::rod)};
constexpr E kHideHammer[] = {HideItem(&T::hammerbtn), HideItem(&T::hammeruse)};
constexpr E kShowHammerCashbox[] = {ShowItem(&T::hammerbtn), ShowItem(&T::hammeruse), ShowItem(&T::cashbox)};
constexpr E kShowKey[] = {ShowItem(&T::key)};
constexpr E kShowRod2[] = {ShowItem(&T::rod2)};
constexpr E kShowKey2[] = {ShowItem(&T::key2)};

// In scene 7 the second kill shows the rod, the third and fourth match no row and leave everything
// as it is, and the fifth shows the key and the cashbox. In scene 8 the hide row stands before the
// show row: if both hold in one frame the hammer buttons end up shown, and swapping the rows would
// leave them hidden.
constexpr ItemRow<T> kRows[] = {
    {3, Count(2), kShowRodHideSpot},
    {4, Count(3), kShowCashbox},
    {5, Count(3), kShowRodCashbox},
    {6, Count(2), kHideSpot},
    {6, Count(3), kShowKeyCashbox},
    {7, Count(2), kShowRod},
    {7, Count(5), kShowKeyCashbox},
    {8, {ItemCounter::wallcounter, 1}, kHideHammer},
    {8, Count(4), kShowHammerCashbox},
    {9, Count(2), kShowKey},
    {9, Count(3), kShowRod2},
    {9, Count(5), kShowKey2},
};
}  // namespace

// The count is shared by all the item components, so whichever of them starts last zeroes it for
// the others too.
void Items::Start() { ResetKillCount(); }
void Items::Update() { ApplyItemRows<T>(*this, kRows); }

void Items::reflect(Reflection<Items>& r) {
    r.field("rod", &Items::rod);
    r.field("redspotlight", &Items::redspotlight);
    r.field("cashbox", &Items::cashbox);
    r.field("key", &Items::key);
    r.field("hammerbtn", &Items::hammerbtn);
    r.field("hammeruse", &Items::hammeruse);
    r.field("rod2", &Items::rod2);
    r.field("key2", &Items::key2);
}
REGISTER_COMPONENT(Items)

}  // namespace game
