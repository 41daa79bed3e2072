/*
 * The active scene's rows are tested every frame, and those whose counter condition holds show or
 * hide the hammer objects. Two rows reach further: one switches off the KeyItem on the same
 * object, the other enables the attacking5 of the cellmate. Start zeroes the kill count that most
 * of the rows compare with.
 */
#include "combat/HammerItem.h"

#include "combat/ItemRows.h"
#include "combat/KeyItem.h"
#include "enemies/attacking5.h"

namespace game {

using namespace engine;

namespace {
using T = HammerItem;
using E = ItemEffect<T>;

void SwitchKeyItemOff(HammerItem& item) { item.GetComponent<KeyItem>()->SetEnabled(false); }
void WakeCellmate(HammerItem& item) { item.cellmate->GetComponent<attacking5>()->SetEnabled(true); }

constexpr E kHideButton[] = {HideItem(&T::hammerbutton), HideItem(&T::hammeruse)};
constexpr E kShowButton[] = {ShowItem(&T::hammerbutton), ShowItem(&T::hammeruse)};
// KeyItem's own scene 10 row shows a red spotlight while unlock is 1; switching that component off
// keeps the row from being applied after the hammer has appeared.
constexpr E kShowHammerSwitchKeyOff[] = {ShowItem(&T::hammer), HideItem(&T::redspotlight), ActItem<T>(&SwitchKeyItemOff)};
constexpr E kShowHammer[] = {ShowItem(&T::hammer)};
constexpr E kWakeCellmate[] = {ActItem<T>(&WakeCellmate)};

// Rows run in order, so in scene 8 with wallcounter at 1 and four kills the buttons are hidden and
// then shown, and end the frame shown. Scene 13 tests for at least 2, so a jump from one kill to
// three still reveals the hammer.
constexpr ItemRow<T> kRows[] = {
    {8, {ItemCounter::wallcounter, 1}, kHideButton},
    {8, Count(4), kShowButton},
    {10, Count(4), kShowHammerSwitchKeyOff},
    {11, Count(6), kShowHammer},
    {11, {ItemCounter::eneCounter5, 1}, kWakeCellmate},
    {13, CountAtLeast(2), kShowHammer},
    {15, Count(7), kShowHammer},
};
}  // namespace

void HammerItem::Start() { ResetKillCount(); }
void HammerItem::Update() { ApplyItemRows<T>(*this, kRows); }

void HammerItem::reflect(Reflection<HammerItem>& r) {
    r.field("hammer", &HammerItem::hammer);
    r.field("hammerbutton", &HammerItem::hammerbutton);
    r.field("redspotlight", &HammerItem::redspotlight);
    r.field("hammeruse", &HammerItem::hammeruse);
    r.field("cellmate", &HammerItem::cellmate);
}
REGISTER_COMPONENT(HammerItem)

}  // namespace game
