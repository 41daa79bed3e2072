/*
 * Rows tested each frame reveal the rods and the cash at set kill counts, and in scene 12 a text
 * hint as well.
 */
#include "combat/RodItem.h"

#include "combat/ItemRows.h"

namespace game {

using namespace engine;

namespace {
using T = RodItem;
using E = ItemEffect<T>;

// Repeated in every frame in which scene 12 stands at two kills, so another text put into msg
// during that time is overwritten.
void ShowHint(RodItem& item) {
    item.msg->gameObject().SetActive(true);
    item.msg->text = "Collect the Rod and go to Room # 199 for the Key";
}

constexpr E kShowRodHideSpot[] = {ShowItem(&T::rod), HideItem(&T::redspotlight)};
constexpr E kShowRodCash[] = {ShowItem(&T::rod), ShowItem(&T::cash)};
constexpr E kShowRod[] = {ShowItem(&T::rod)};
constexpr E kShowRod2[] = {ShowItem(&T::rod2)};
constexpr E kShowRodAndHint[] = {ShowItem(&T::rod), ActItem<T>(&ShowHint)};

// The rows for scenes 3 to 12 need the exact count, and leaving it hides nothing again. Scene 13
// accepts three kills or more.
constexpr ItemRow<T> kRows[] = {
    {3, Count(2), kShowRodHideSpot},
    {5, Count(3), kShowRodCash},
    {7, Count(2), kShowRod},
    {9, Count(3), kShowRod2},
    {11, Count(3), kShowRod},
    {12, Count(2), kShowRodAndHint},
    {13, CountAtLeast(3), kShowRod},
};
}  // namespace

void RodItem::Start() { ResetKillCount(); }
void RodItem::Update() { ApplyItemRows<T>(*this, kRows); }

void RodItem::reflect(Reflection<RodItem>& r) {
    r.field("rod", &RodItem::rod);
    r.field("redspotlight", &RodItem::redspotlight);
    r.field("cash", &RodItem::cash);
    r.field("rod2", &RodItem::rod2);
    r.field("msg", &RodItem::msg);
}
REGISTER_COMPONENT(RodItem)

}  // namespace game
