#include <filesystem>

#include <gtest/gtest.h>

#include "ads/HouseAdverts.h"
#include "ads/KavrelDemoScript.h"
#include "engine/Simulation.h"
#include "engine/ads/HouseAdProvider.h"
#include "engine/scene/AssetFolder.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ModalLayer.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

// A bare menu scene with the game's house adverts in place of the test provider.
struct HouseAdvertsOnAMenu : testkit::Game {
    HouseAdvertsOnAMenu() : Game(testkit::GameDesc{.shippedScenes = false}) {
        sim.AddScene(0, "MainMenu", [](Scene&) {});
        sim.LoadScene(0);
        UseHouseAdverts(sim.engine());
    }
};

// The house banner offers a story level by its title and picture, never a scene's name.
TEST(HouseAdverts, TheBannerOffersAStoryLevelByItsTitle) {
    HouseAdvertsOnAMenu game;
    Simulation& sim = game.sim;
    KavrelDemoScript::RequestBanner();
    sim.Advance(1.0);
    const HouseAdProvider* house = HouseAdProvider::Find();
    ASSERT_NE(house, nullptr);
    ASSERT_EQ(house->banners().size(), 1u);
    EXPECT_EQ(house->banners().begin()->second.text, "Level 1: Hit your cellmate");
    EXPECT_EQ(house->banners().begin()->second.picture, "level1");

    const std::vector<std::string> titles = StoryLevelTitles();
    ASSERT_EQ(titles.size(), 20u);
    EXPECT_EQ(titles[19].rfind("Level 20: ", 0), 0u);
    for (const std::string& title : titles) {
        EXPECT_EQ(title.find('\n'), std::string::npos) << title;
        EXPECT_LE(title.size(), 42u) << title;  // "Level 20: " and a short mission
    }
}

// A full-screen card shows the next level's title and its picture, which the game ships.
TEST(HouseAdverts, ACardShowsTheNextLevelsTitleAndPicture) {
    HouseAdvertsOnAMenu game;
    Simulation& sim = game.sim;
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::RequestInterstitial();
    sim.Advance(1.0);
    KavrelDemoScript::ShowInterstitial();
    sim.Step();
    const ModalLayer* layer = ModalLayer::Find();
    ASSERT_TRUE(layer && layer->anyShowing());
    const ModalDialog& card = *layer->showing().back();
    const std::string picture = HouseAdProvider::Find()->pictureOf(card);
    EXPECT_EQ(card.title(), StoryLevelTitles()[1]);
    EXPECT_EQ(picture, "level2");
    for (int level = 1; level <= 20; ++level)
        EXPECT_TRUE(std::filesystem::exists(DefaultAssetFolder() / "pictures" / ("level" + std::to_string(level) + ".png"))) << level;
}

}  // namespace
