#include <gtest/gtest.h>

#include "ads/HouseAdverts.h"
#include "ads/KavrelDemoScript.h"
#include "engine/Simulation.h"
#include "engine/ads/HouseAdProvider.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

// The house banner offers a story level by its title, never a scene's name.
TEST(HouseAdverts, TheBannerOffersAStoryLevelByItsTitle) {
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    sim.AddScene(0, "MainMenu", [](Scene&) {});
    sim.LoadScene(0);
    UseHouseAdverts(sim.engine());
    KavrelDemoScript::RequestBanner();
    sim.Advance(1.0);
    const HouseAdProvider* house = HouseAdProvider::Find();
    ASSERT_NE(house, nullptr);
    ASSERT_EQ(house->banners().size(), 1u);
    EXPECT_EQ(house->banners().begin()->second.text, "Level 1: Hit your cellmate");

    const std::vector<std::string> titles = StoryLevelTitles();
    ASSERT_EQ(titles.size(), 20u);
    EXPECT_EQ(titles[19].rfind("Level 20: ", 0), 0u);
    for (const std::string& title : titles) {
        EXPECT_EQ(title.find('\n'), std::string::npos) << title;
        EXPECT_LE(title.size(), 42u) << title;  // "Level 20: " and a short mission
    }
}

}  // namespace
