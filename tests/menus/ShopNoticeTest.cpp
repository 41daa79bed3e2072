// The shipped shops tell the player what the shown item costs, what he has, and why a tap on
// "Buy" or "Select" did nothing.
#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/ProgressStore.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "support/Game.h"
#include "support/LevelFixture.h"

using namespace engine;
using namespace game;

namespace {

// Runs a game of its own with one shipped shop open, so cash and score never carry over between
// tests.
struct Shop {
    testkit::Game game;
    // Refers into the member above, which therefore has to stay declared first.
    Simulation& sim = game.sim;

    explicit Shop(int scene, int cash, int score) {
        Time::SetTimeScale(1);
        // Stored before the scene loads, so the shop already opens with these amounts.
        sim.store().SetInt("myCash", cash);
        sim.store().SetInt("Score", score);
        sim.LoadScene(scene);
        sim.Step();
    }
    void Tap(const char* path) {
        game.Tap(path);
        // A further frame after the tap, so the texts are read once the shop has reacted.
        sim.Step();
    }
    std::string Text(const char* path) { return GameObject::Find(path)->GetComponent<TextMesh>()->text; }
};

TEST(ShopNotice, TheWeaponShopShowsThePriceAndWhyBuyDidNothing) {
    Shop shop(27, 0, 100);
    EXPECT_EQ(shop.Text("Canvas/score"), "Total Score = 100");
    EXPECT_EQ(shop.Text("Canvas/price"), "You own this weapon");
    shop.Tap("Canvas/right");
    EXPECT_EQ(shop.Text("Canvas/price"), "Price: more than 2500 score");
    // Moving to a weapon that is too dear gives no notice; only the tap on "buy" does.
    EXPECT_EQ(shop.Text("Canvas/notice"), "");
    shop.Tap("Canvas/buy");
    EXPECT_EQ(shop.Text("Canvas/notice"), "Not enough score: you have 100, it needs more than 2500");
    // Long enough for the notice to run out; its exact duration is not pinned here.
    shop.sim.Advance(3.5);
    EXPECT_EQ(shop.Text("Canvas/notice"), "") << "the notice goes after a while";
}

TEST(ShopNotice, TheMachineShopSaysWhySelectDidNothing) {
    Shop shop(28, 250, 0);
    shop.Tap("Canvas/left");  // on to machine 2, 300 $
    // 250 is 50 short of the price, so the scene must stay at 28 and the notice names both
    // amounts.
    shop.Tap("Canvas/Select");
    EXPECT_EQ(shop.sim.scene().buildIndex(), 28);
    EXPECT_EQ(shop.Text("Canvas/notice"), "Not enough cash: you have 250 $, this machine costs 300 $");
}

}  // namespace
