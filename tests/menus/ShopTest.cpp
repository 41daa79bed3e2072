/*
 * Builds a weapon shop around GunSelection and a machine shop around excavatorselectionscript, and
 * operates both by taps. "Score" or "myCash" goes into the store, the shop is opened, the arrows
 * change the shown item, and the outcome is read from the store, the component's fields and the
 * visible objects. Weapons are unlocked against a score that is not spent, while machines only
 * need enough cash at the moment of choosing. The machine shop keeps bus and sel in static
 * members, so they outlive the scene.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "menus/GunSelection.h"
#include "support/MenuFixture.h"
#include "menus/excavatorselectionscript.h"

using namespace engine;
using namespace game;
using namespace menus_testing;

namespace {

class Shops : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        sim.AddScene(27, "WeaponShop", [](Scene& s) {
            GameObject& cam = AddMainCamera(s);
            auto& shop = cam.AddComponent<GunSelection>();
            shop.txTotalSocre = &s.CreateObject("score").AddComponent<TextMesh>();
            shop.Locked = &s.CreateObject("Locked");
            for (int i = 0; i < 3; ++i) {
                shop.Guns.push_back(&s.CreateObject("gun" + std::to_string(i)));
                // Only the first weapon shows, which matches the index the shop opens with.
                shop.Guns.back()->SetActive(i == 0);
            }
            shop.left = &AddSprite(s, "left", -4, 0);
            shop.right = &AddSprite(s, "right", 4, 0);
            shop.Select = &AddSprite(s, "select", 0, -3);
            shop.buyButton = &AddSprite(s, "buy", 0, -1);
            shop.backButton = &AddSprite(s, "back", -4, -4);
        });
        sim.AddScene(28, "MachineShop", [](Scene& s) {
            GameObject& cam = AddMainCamera(s);
            auto& shop = cam.AddComponent<excavatorselectionscript>();
            shop.textLocked = &s.CreateObject("textLocked");
            shop.prizeObj = &s.CreateObject("prizeObj");
            shop.yellow = &s.CreateObject("yellow");
            shop.red = &s.CreateObject("red");
            shop.three = &s.CreateObject("three");
            shop.four = &s.CreateObject("four");
            shop.left = &AddSprite(s, "left", -4, 0);
            shop.right = &AddSprite(s, "right", 4, 0);
            shop.prices = &s.CreateObject("prices").AddComponent<TextMesh>();
            shop.totalSCore = &s.CreateObject("cash").AddComponent<TextMesh>();
            // These two are assigned to no field of the shop, so they are reached by name and the
            // spelling has to stay.
            AddSprite(s, "Select", 0, -3);
            AddSprite(s, "Back", -4, -4);
        });
        // Back in the weapon shop leads to 0 and Select in the machine shop to 29; the other exits
        // lead from one shop to the other.
        AddEmptyScenes({0, 29});
    }
    void Open(int index) {
        sim.LoadScene(index);
        sim.Step();
    }
    // Looked up on each call, because every Open builds the scene anew and a kept reference would
    // point into the old one.
    GunSelection& Guns() { return *sim.scene().FindObjectOfType<GunSelection>(); }
    std::string Text(std::string_view name) {
        GameObject* o = Find(name);
        // A missing object is recorded as a failure and read as empty text, so the test goes on
        // instead of following a null pointer.
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? o->GetComponent<TextMesh>()->text : std::string();
    }
};

TEST_F(Shops, TheWeaponShopUnlocksWeaponOneOnlyAboveItsPriceAndKeepsTheScore) {
    // The score must be above 2500, not equal to it, so the two rows sit on either side of that
    // limit.
    struct Case {
        int score;
        bool unlocked;
    } cases[] = {{2500, false}, {2501, true}};
    for (const Case& c : cases) {
        sim.store().SetInt("Score", c.score);
        // The rows share one store; a "Gun1" left by an earlier row would open the weapon before
        // the tap on "buy".
        sim.store().DeleteKey("Gun1");
        Open(27);
        EXPECT_EQ(Text("score"), "Total Score = " + std::to_string(c.score));
        EXPECT_EQ(sim.store().GetInt("Gun0"), 1);  // the weapon selected on opening
        Tap("right");
        // The key follows the shown weapon even while that weapon is still locked.
        EXPECT_EQ(sim.store().GetInt("Gun Pass"), 1);
        EXPECT_TRUE(Shown("gun1") && !Shown("gun0"));
        EXPECT_EQ(Guns().temp, 1);
        EXPECT_TRUE(Guns().IscurrentGunLocked);
        EXPECT_TRUE(Shown("Locked"));  // over the locked weapon
        Tap("buy");
        EXPECT_EQ(sim.store().GetInt("Gun1"), c.unlocked ? 1 : 0) << c.score;
        EXPECT_EQ(Guns().IscurrentGunLocked, !c.unlocked);
        EXPECT_EQ(Shown("Locked"), !c.unlocked);
        Tap("left");
        EXPECT_FALSE(Shown("Locked"));  // weapon 0 is always open
        EXPECT_EQ(sim.store().GetInt("Score"), c.score);
    }
}

TEST_F(Shops, CheckLockedIgnoresWeaponsWithoutPriceAndMarksWeaponZeroLocked) {
    // A score this high rules out a refusal for lack of score, so "Gun2" staying 0 shows that
    // weapon 2 cannot be bought at all.
    sim.store().SetInt("Score", 99999);
    Open(27);
    Guns().CheckLocked(2);
    Guns().CheckLocked(-1);
    EXPECT_EQ(sim.store().GetInt("Gun2"), 0);
    // The call alone sets the flag, even for the weapon that is open from the start.
    Guns().CheckLocked(0);
    EXPECT_TRUE(Guns().IscurrentGunLocked);
    sim.Step();  // the lock display clears it again: Gun0 is set
    EXPECT_FALSE(Guns().IscurrentGunLocked);
}

TEST_F(Shops, TheWeaponArrowsStopAtTheEndsAndTheButtonsLeave) {
    Open(27);
    Tap("left");
    EXPECT_EQ(sim.store().GetInt("Gun Pass"), 0);
    EXPECT_EQ(Guns().Currentindex, 0);
    // There are three weapons, so the four taps give the indexes 1, 2, 2 and 2.
    for (int i = 0; i < 4; ++i) Tap("right");
    EXPECT_EQ(Guns().Currentindex, 2);
    EXPECT_TRUE(Shown("gun2"));
    Tap("select");
    EXPECT_EQ(sceneIndex(), 28);
    Open(27);
    Tap("back");
    EXPECT_EQ(sceneIndex(), 0);
}

TEST_F(Shops, TheBackKeyAsksToExitFromTheWeaponShopAndLeavesTheMachineShopForThePreviousScene) {
    Open(28);
    ReleaseBack();
    sim.Step();  // the load asked for in the last frame
    EXPECT_EQ(sceneIndex(), 27);
    EXPECT_FALSE(ExitDialogShowing());
    Open(27);
    ReleaseBack();
    EXPECT_TRUE(ExitDialogShowing());
    EXPECT_EQ(sceneIndex(), 27);
}

TEST_F(Shops, MachinesCanBeChosenOnlyWhileTheCashReachesTheirPrice) {
    // Each price is tried one below and exactly at the limit: with 299 machine 2 is refused and
    // Select stays in 28, with 300 it leads to 29. Machine 1 can be chosen with no cash.
    struct Case {
        int cash, machine;
        const char* price;
        bool selectable;
    } cases[] = {{0, 1, " ", true},          {299, 2, "300 $", false}, {300, 2, "300 $", true},
                 {999, 3, "1000 $", false}, {1000, 3, "1000 $", true}, {1999, 4, "2000 $", false}};
    for (const Case& c : cases) {
        sim.store().SetInt("myCash", c.cash);
        Open(28);
        EXPECT_EQ(Text("cash"), std::to_string(c.cash));
        // The left arrow moves to higher numbers, so machine 3 takes two taps from machine 1.
        for (int i = 1; i < c.machine; ++i) Tap("left");
        EXPECT_EQ(excavatorselectionscript::bus, c.machine);
        EXPECT_EQ(excavatorselectionscript::sel, c.selectable) << c.cash;
        EXPECT_EQ(Shown("textLocked"), !c.selectable);
        EXPECT_EQ(Shown("prizeObj"), !c.selectable);
        // The price text is compared only for machines out of reach; the blank text of machine 1
        // is checked in the arrow test.
        if (!c.selectable) {
            EXPECT_EQ(Text("prices"), c.price);
        }
        // Stays 1 in every row, so looking through the machines does not store the shown one.
        EXPECT_EQ(sim.store().GetInt("choice"), 1);
        Tap("Select");
        EXPECT_EQ(sceneIndex(), c.selectable ? 29 : 28) << c.cash;
    }
}

TEST_F(Shops, TheMachineArrowsStopAtFourAndOneAndBusFollowsTheShownMachine) {
    Open(28);
    // Goes 2, 3, 4 and stays at 4; the five taps to the right below go 3, 2, 1 and stay at 1.
    for (int i = 0; i < 4; ++i) Tap("left");
    EXPECT_EQ(sim.scene().FindObjectOfType<excavatorselectionscript>()->exnumber, 4);
    EXPECT_TRUE(Shown("four") && !Shown("yellow") && !Shown("red") && !Shown("three"));
    EXPECT_EQ(excavatorselectionscript::bus, 4);
    for (int i = 0; i < 5; ++i) Tap("right");
    EXPECT_EQ(excavatorselectionscript::bus, 1);
    EXPECT_EQ(Text("prices"), " ");
    Tap("left");
    Tap("Back");
    EXPECT_EQ(sceneIndex(), 27);
    EXPECT_EQ(excavatorselectionscript::bus, 2);  // kept after the screen is gone
    // Opening the shop again starts at machine 1 and overwrites the static value kept from the
    // last visit.
    Open(28);
    EXPECT_EQ(excavatorselectionscript::bus, 1);
}

}  // namespace
