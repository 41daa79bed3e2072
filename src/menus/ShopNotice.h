#pragma once
// What a shop tells the player beside its own screen: the price of what is shown (or that he owns
// it), and, when "Buy" (the weapon shop) or "Select" (the machine shop) did nothing, why. Sits on
// the shop's object after its GunSelection or excavatorselectionscript, so it sees what the tap did.
#include <string>

#include "engine/Component.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextMesh.h"

namespace game {

class ShopNotice : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> price;   // the weapon shop's price line (the machine shop has its own)
    engine::Ref<engine::TextMesh> notice;  // the answer to a tap that did nothing
    float noticeSeconds = 3.0f;

    void Update() override;

    static void reflect(engine::Reflection<ShopNotice>& r);

private:
    engine::RaycastHit hit_;
    double noticeUntil_ = 0;

    void WeaponShop(bool tapped);
    void MachineShop(bool tapped);
    void Say(std::string text);
};

}  // namespace game
