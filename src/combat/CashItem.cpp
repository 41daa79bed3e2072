/*
 * Every frame the rows below are matched against the active scene and the class-wide counters, and
 * the effects of a matching row are repeated for as long as it holds. Switching the cash on can be
 * repeated, but a sequence must not be started again, so the completing rows go through BeginOnce,
 * whose one flag covers both sequences. Each sequence waits and then opens the success dialog.
 */
#include "combat/CashItem.h"

#include "combat/ItemRows.h"
#include "engine/Time.h"
#include "hero/ClimbJump.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

namespace {
using T = CashItem;
using E = ItemEffect<T>;

// Adds another -10 about the lock's own y axis in each frame in which the scene 16 row holds,
// whereas BeginLvlcomp2 beside it takes effect once.
void TurnDummyLock(CashItem& item) {
    item.dummylock->transform().GetChild(1)->Rotate(glm::vec3(0, -10, 0), Space::Self);
}
void BeginLvlcomp(CashItem& item) { item.BeginOnce("lvlcomp"); }
void BeginLvlcomp2(CashItem& item) { item.BeginOnce("lvlcomp2"); }

constexpr E kShowCash[] = {ShowItem(&T::cash)};
constexpr E kLvlcomp[] = {ActItem<T>(&BeginLvlcomp)};
constexpr E kTurnLockLvlcomp2[] = {ActItem<T>(&TurnDummyLock), ActItem<T>(&BeginLvlcomp2)};
constexpr E kLvlcomp2[] = {ActItem<T>(&BeginLvlcomp2)};

constexpr ItemRow<T> kRows[] = {
    {4, Count(3), kShowCash},
    {8, Count(4), kShowCash},
    {10, Count(5), kShowCash},
    {15, {ItemCounter::unlock, 1}, kLvlcomp},
    {16, {ItemCounter::unlock, 1}, kTurnLockLvlcomp2},
    {22, {ItemCounter::isJumped, 1}, kLvlcomp2},
};
}  // namespace

void CashItem::Start() {
    // The flag is class-wide and outlives a level, so without this a jump made earlier would
    // complete scene 22 at the first Update.
    ClimbJump::isJumped = false;
    ResetKillCount();
}

void CashItem::Update() { ApplyItemRows<T>(*this, kRows); }

void CashItem::BeginOnce(const char* sequence) {
    if (begun_) return;
    begun_ = true;
    StartSequence(sequence);
}

Sequence CashItem::lvlcomp() {
    co_await Wait(1.5);
    GetComponent<GameDialogs>()->Dia_Success();
}

Sequence CashItem::lvlcomp2() {
    co_await Wait(2.5);
    GetComponent<GameDialogs>()->Dia_Success();
    Time::SetTimeScale(0);
}

void CashItem::reflect(Reflection<CashItem>& r) {
    r.field("cash", &CashItem::cash);
    r.field("dummylock", &CashItem::dummylock);
    // BeginOnce passes these names as strings, so a rename has to be made in both places.
    r.sequence("lvlcomp", &CashItem::lvlcomp);
    r.sequence("lvlcomp2", &CashItem::lvlcomp2);
}
REGISTER_COMPONENT(CashItem)

}  // namespace game
