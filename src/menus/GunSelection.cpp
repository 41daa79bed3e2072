/*
 * Runs a screen where taps on scene objects page through a list of weapons and unlock them. Each
 * frame Update looks for a tap, HandleTap compares `hit` with the known buttons, and ShowLock then
 * sets the lock from the saved keys. Currentindex and temp are brought together in ShowGun: the
 * first picks the visible object, the second the saved key and the price. Start has to run first,
 * as it fills the prices and reads the score that CheckLocked compares.
 */
#include "menus/GunSelection.h"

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

void GunSelection::Start() {
    ExitDialog::Create(exitClass, exitClassObject);
    Time::SetTimeScale(1);
    txTotalSocre->text = "Total Score = " + std::to_string(SavedProgress::Get(SavedKeys::Score));
    // A copy taken once: a score saved while the screen is open does not count until Start runs
    // again.
    Totalscore = SavedProgress::Get(SavedKeys::Score);
    gunPoints = {0, 2500};
    IscurrentGunLocked = false;
    Currentindex = 0;
    SavedProgress::Set(SavedKeys::Gun(temp), 1);
}

void GunSelection::Update() {
    ExitDialog::ShowOnBackKey(exitClassObject);
    // Taps are handled before ShowLock, so a purchase or a page turn shows its lock state in the
    // same frame.
    if (MenuTap::Hit(Camera::main(), hit)) HandleTap();
    ShowLock();
}

void GunSelection::HandleTap() {
    MenuTap::PlayOnce(*this, buttonClick);
    if (MenuTap::Is(hit, left)) {
        SavedProgress::Set(SavedKeys::GunPass, 0);
        if (Currentindex >= 1) ShowGun(Currentindex - 1);
    } else if (MenuTap::Is(hit, right)) {
        SavedProgress::Set(SavedKeys::GunPass, 1);
        // The size is made signed before 1 is taken off: an empty list gives -1 and nothing is
        // shown, where an unsigned 0 - 1 would wrap to a huge number.
        if (Currentindex < static_cast<int>(Guns.size()) - 1) ShowGun(Currentindex + 1);
    } else if (MenuTap::Is(hit, Select)) {
        SceneManager::LoadScene(SceneManager::activeSceneIndex() + 1);
    } else if (MenuTap::Is(hit, buyButton)) {
        CheckLocked(temp);
    } else if (MenuTap::Is(hit, backButton)) {
        SceneManager::LoadScene(0);
    }
}

void GunSelection::ShowGun(int index) {
    // The old weapon is hidden before Currentindex changes, since that index tells which one to
    // hide.
    MenuTap::Element(Guns, static_cast<std::size_t>(Currentindex), "GunSelection.Guns").SetActive(false);
    Currentindex = index;
    MenuTap::Element(Guns, static_cast<std::size_t>(Currentindex), "GunSelection.Guns").SetActive(true);
    temp = Currentindex;
}

// The lock shows over the selected weapon while its key is not set.
void GunSelection::ShowLock() {
    IscurrentGunLocked = SavedProgress::Get(SavedKeys::Gun(temp)) != 1;
    Locked->SetActive(IscurrentGunLocked);
}

void GunSelection::CheckLocked(int current) {
    if (current < 0 || current >= static_cast<int>(gunPoints.size())) return;
    // The score must exceed the price: with 2500 weapon 1 is refused, with 2501 it is unlocked.
    // Index 0 takes the other branch whatever the score.
    if (current >= 1 && Totalscore > gunPoints[static_cast<std::size_t>(current)]) {
        IscurrentGunLocked = false;
        SavedProgress::Set(SavedKeys::Gun(temp), 1);
    } else {
        // The saved key is left alone, so a weapon unlocked earlier stays unlocked: ShowLock works
        // this field out again from the key.
        IscurrentGunLocked = true;
    }
}

void GunSelection::reflect(Reflection<GunSelection>& r) {
    r.field("txTotalSocre", &GunSelection::txTotalSocre);
    r.field("Locked", &GunSelection::Locked);
    r.field("Guns", &GunSelection::Guns);
    r.field("Currentindex", &GunSelection::Currentindex);
    r.field("IscurrentGunLocked", &GunSelection::IscurrentGunLocked);
    r.field("Totalscore", &GunSelection::Totalscore);
    r.field("gunPoints", &GunSelection::gunPoints);
    r.field("temp", &GunSelection::temp);
    r.field("right", &GunSelection::right);
    r.field("left", &GunSelection::left);
    r.field("Select", &GunSelection::Select);
    r.field("buyButton", &GunSelection::buyButton);
    r.field("backButton", &GunSelection::backButton);
    r.field("buttonClick", &GunSelection::buttonClick);
    r.method("CheckLocked", &GunSelection::CheckLocked);
}
REGISTER_COMPONENT(GunSelection)

}  // namespace game
