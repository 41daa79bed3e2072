/*
 * Reads the state of the shop component on the same object and turns it into a price line and a
 * notice that clears itself. Update tests for one tap into hit_, which both shop branches then
 * inspect, and Say stores the moment the notice ends. The shop must update first: the branches
 * judge a tap by the ownership or sel it left behind.
 */
#include "menus/ShopNotice.h"

#include "core/SavedKeys.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "menus/GunSelection.h"
#include "menus/MenuTap.h"
#include "menus/excavatorselectionscript.h"

namespace game {

using namespace engine;

void ShopNotice::Update() {
    const bool tapped = MenuTap::Hit(Camera::main(), hit_);
    if (GetComponent<GunSelection>()) WeaponShop(tapped);
    else if (GetComponent<excavatorselectionscript>()) MachineShop(tapped);
    if (notice && Time::unscaledTime() >= noticeUntil_) notice->text.clear();
}

// A weapon is bought with score the player keeps: he needs more than its price.
void ShopNotice::WeaponShop(bool tapped) {
    const GunSelection& shop = *GetComponent<GunSelection>();
    const int shown = shop.temp;
    const bool owned = SavedProgress::Get(SavedKeys::Gun(shown)) == 1;
    // A weapon index outside gunPoints gives 0 instead of reading past the list.
    const int needed = shown >= 0 && shown < static_cast<int>(shop.gunPoints.size()) ? shop.gunPoints[static_cast<std::size_t>(shown)] : 0;
    if (price) price->text = owned ? "You own this weapon" : "Price: more than " + std::to_string(needed) + " score";
    if (!tapped || !MenuTap::Is(hit_, shop.buyButton)) return;
    if (owned) Say(shown == 0 ? "This weapon is yours already" : "Bought!");
    else
        Say("Not enough score: you have " + std::to_string(shop.Totalscore) + ", it needs more than " + std::to_string(needed));
}

void ShopNotice::MachineShop(bool tapped) {
    const auto& shop = *GetComponent<excavatorselectionscript>();
    // With sel true the shop answers the tap itself by loading the next scene, so there is nothing
    // to explain.
    if (!tapped || hit_.gameObject().name() != "Select" || excavatorselectionscript::sel) return;
    Say("Not enough cash: you have " + std::to_string(SavedProgress::Get(SavedKeys::myCash)) + " $, this machine costs " +
        std::to_string(excavatorselectionscript::PriceOf(shop.exnumber)) + " $");
}

void ShopNotice::Say(std::string text) {
    if (!notice) return;
    notice->text = std::move(text);
    // Unscaled time runs on while the time scale is 0. A notice said at 10 s with the default 3 s
    // goes at 13 s, and a newer one restarts the wait.
    noticeUntil_ = Time::unscaledTime() + noticeSeconds;
}

void ShopNotice::reflect(Reflection<ShopNotice>& r) {
    r.field("price", &ShopNotice::price);
    r.field("notice", &ShopNotice::notice);
    r.field("noticeSeconds", &ShopNotice::noticeSeconds);
}
REGISTER_COMPONENT(ShopNotice)

}  // namespace game
