/*
 * Runs a shop screen around exnumber, the machine on show. Each update rates that machine against
 * the saved cash, shows its object and then handles a tap, which may change exnumber for the next
 * update or load a neighbouring scene by index. sel and bus are static, so other classes read them
 * without a reference and they outlive the component.
 */
#include "menus/excavatorselectionscript.h"

#include <array>
#include <string>

#include "core/ExitDialog.h"
#include "core/SavedKeys.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "menus/MenuTap.h"

namespace game {

using namespace engine;

namespace {
// object is a pointer to member, so one constant table serves any instance through this->*.
struct Machine {
    Ref<GameObject> excavatorselectionscript::*object;
    int price;              // saved cash needed; 0 is free
    const char* priceText;
};
constexpr std::array<Machine, 4> kMachines = {{
    {&excavatorselectionscript::yellow, 0, " "},
    {&excavatorselectionscript::red, 300, "300 $"},
    {&excavatorselectionscript::three, 1000, "1000 $"},
    {&excavatorselectionscript::four, 2000, "2000 $"},
}};
constexpr int kFirst = 1, kLast = static_cast<int>(kMachines.size());

bool IsMachine(int n) { return n >= kFirst && n <= kLast; }
}  // namespace

// Machine 3 reads place 2 and gives 1000; 0 or 5 fails the range check and gives 0.
int excavatorselectionscript::PriceOf(int n) { return IsMachine(n) ? kMachines[static_cast<std::size_t>(n - 1)].price : 0; }

void excavatorselectionscript::Start() {
    Time::SetTimeScale(1);
    // The statics keep their values from an earlier visit, so they are set anew here.
    bus = 1;
    sel = false;
    exnumber = 1;
    totalSCore->text = std::to_string(SavedProgress::Get(SavedKeys::myCash));
}

void excavatorselectionscript::Update() {
    if (ExitDialog::BackKeyReleased()) SceneManager::LoadScene(SceneManager::activeSceneIndex() - 1);
    // Comes before HandleTap so that sel belongs to the machine on show when "Select" is tapped.
    CheckPrice();
    SavedProgress::Set(SavedKeys::choice, 1);
    ShowMachine();
    HandleTap();
}

void excavatorselectionscript::CheckPrice() {
    if (!IsMachine(exnumber)) return;
    const Machine& m = kMachines[static_cast<std::size_t>(exnumber - 1)];
    if (m.price == 0) {
        textLocked->SetActive(false);
        prizeObj->SetActive(false);
        sel = true;
    } else if (SavedProgress::Get(SavedKeys::myCash) < m.price) {
        textLocked->SetActive(true);
        prices->text = m.priceText;
        prizeObj->SetActive(true);
        sel = false;
    } else {
        // Reached with cash equal to the price too: 300 opens machine 2, 299 does not.
        textLocked->SetActive(false);
        sel = true;
        prizeObj->SetActive(false);
    }
}

void excavatorselectionscript::ShowMachine() {
    if (!IsMachine(exnumber)) return;
    for (int n = kFirst; n <= kLast; ++n) (this->*kMachines[static_cast<std::size_t>(n - 1)].object)->SetActive(n == exnumber);
    bus = exnumber;
    // The free branch of CheckPrice writes no price text, so machine 2's "300 $" would otherwise
    // stay after stepping back.
    if (exnumber == kFirst) prices->text = kMachines[0].priceText;
}

void excavatorselectionscript::HandleTap() {
    if (!MenuTap::Hit(Camera::main(), hit, ray)) return;
    // left counts up and right counts down, stopping at 4 and 1 without wrapping.
    if (MenuTap::Is(hit, left) && exnumber <= kLast - 1) ++exnumber;
    else if (MenuTap::Is(hit, right) && exnumber >= kFirst + 1) --exnumber;
    else if (hit.gameObject().name() == "Select" && sel) SceneManager::LoadScene(SceneManager::activeSceneIndex() + 1);
    else if (hit.gameObject().name() == "Back") SceneManager::LoadScene(SceneManager::activeSceneIndex() - 1);
}

void excavatorselectionscript::reflect(Reflection<excavatorselectionscript>& r) {
    // Start sets this to 1, whatever a scene file gives.
    r.field("exnumber", &excavatorselectionscript::exnumber);
    r.field("textLocked", &excavatorselectionscript::textLocked);
    r.field("prizeObj", &excavatorselectionscript::prizeObj);
    r.field("yellow", &excavatorselectionscript::yellow);
    r.field("red", &excavatorselectionscript::red);
    r.field("three", &excavatorselectionscript::three);
    r.field("four", &excavatorselectionscript::four);
    r.field("left", &excavatorselectionscript::left);
    r.field("right", &excavatorselectionscript::right);
    r.field("prices", &excavatorselectionscript::prices);
    r.field("totalSCore", &excavatorselectionscript::totalSCore);
}
REGISTER_COMPONENT(excavatorselectionscript)

}  // namespace game
