/*
 * Ties the keys, the cash and the red spotlight to the kill count, and in two scenes to the unlock
 * and wallfall counters, by testing the table once per frame.
 */
#include "combat/KeyItem.h"

#include "combat/ItemRows.h"

namespace game {

using namespace engine;

namespace {
using T = KeyItem;
using E = ItemEffect<T>;
constexpr E kHideSpot[] = {HideItem(&T::redspotlight)};
constexpr E kShowKeyCash[] = {ShowItem(&T::key), ShowItem(&T::cash)};
constexpr E kShowKey[] = {ShowItem(&T::key)};
constexpr E kShowKey2[] = {ShowItem(&T::key2)};
constexpr E kShowSpot[] = {ShowItem(&T::redspotlight)};
constexpr E kHideSpotShowKey[] = {HideItem(&T::redspotlight), ShowItem(&T::key)};

// The conditions are equalities: in scene 15 a wallfall of 1 or 3 shows nothing, only 2 does.
// While a row holds it shows its key again every frame, so the component has to be switched off
// before a collected key can stay hidden.
constexpr ItemRow<T> kRows[] = {
    {6, Count(2), kHideSpot},
    {6, Count(3), kShowKeyCash},
    {7, Count(5), kShowKeyCash},
    {9, Count(2), kShowKey},
    {9, Count(5), kShowKey2},
    {10, {ItemCounter::unlock, 1}, kShowSpot},
    {11, Count(5), kHideSpotShowKey},
    {15, {ItemCounter::wallfall, 2}, kShowKey},
    {16, Count(7), kShowKey},
};
}  // namespace

void KeyItem::Start() { ResetKillCount(); }
void KeyItem::Update() { ApplyItemRows<T>(*this, kRows); }

void KeyItem::reflect(Reflection<KeyItem>& r) {
    r.field("key", &KeyItem::key);
    r.field("redspotlight", &KeyItem::redspotlight);
    r.field("cash", &KeyItem::cash);
    r.field("key2", &KeyItem::key2);
}
REGISTER_COMPONENT(KeyItem)

}  // namespace game
