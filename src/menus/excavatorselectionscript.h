#pragma once
// The machine shop: arrows page through four machines; machines 2 to 4 can be chosen only while the
// saved cash reaches their price (nothing is paid). The shown machine is kept in `bus`, which the
// grenade launcher reads.
#include "engine/Component.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextMesh.h"

namespace game {

class excavatorselectionscript : public engine::Behaviour {
public:
    inline static bool sel = false;  // the shown machine may be chosen
    inline static int bus = 1;       // the machine chosen, 1 to 4

    engine::Ray ray;
    engine::RaycastHit hit;
    int exnumber = 1;  // the machine shown, 1 to 4
    engine::Ref<engine::GameObject> textLocked;
    engine::Ref<engine::GameObject> prizeObj;
    engine::Ref<engine::GameObject> yellow, red, three, four;  // machines 1 to 4
    engine::Ref<engine::GameObject> left, right;
    engine::Ref<engine::TextMesh> prices;
    engine::Ref<engine::TextMesh> totalSCore;

    // The saved cash machine `n` (1 to 4) asks for; 0 when it is free or there is no such machine.
    static int PriceOf(int n);

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<excavatorselectionscript>& r);

private:
    void CheckPrice();
    void ShowMachine();
    void HandleTap();
};

}  // namespace game
