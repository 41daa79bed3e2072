#include <filesystem>

#include <gtest/gtest.h>

#include "ads/HouseAdverts.h"
#include "ads/KavrelDemoScript.h"
#include "core/BuildOrder.h"
#include "level/GameDialogs.h"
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
    EXPECT_EQ(titles[3], "Level 4: Create riot in Cell by hitting");  // the mission's slip is not repeated
    for (const std::string& title : titles) {
        EXPECT_EQ(title.find('\n'), std::string::npos) << title;
        EXPECT_LE(title.size(), 42u) << title;  // "Level 20: " and a short mission
    }
}

// Banners and cards offer the level the player is to win next, never one still locked.
TEST(HouseAdverts, AdvertsOfferTheLevelToWinNext) {
    struct Case {
        int stored, offered;
    } cases[] = {{0, 1}, {3, 3}, {21, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        HouseAdvertsOnAMenu game;
        Simulation& sim = game.sim;
        sim.store().SetInt("LevelOpen", c.stored);
        KavrelDemoScript::RequestBanner();
        KavrelDemoScript::RequestInterstitial();
        sim.Advance(1.0);
        const HouseAdProvider* house = HouseAdProvider::Find();
        ASSERT_EQ(house->banners().size(), 1u);
        EXPECT_EQ(house->banners().begin()->second.text, StoryLevelTitles()[c.offered - 1]);
        KavrelDemoScript::ShowInterstitial();
        sim.Step();
        const ModalLayer* layer = ModalLayer::Find();
        ASSERT_TRUE(layer && layer->anyShowing());
        const ModalDialog& card = *layer->showing().back();
        EXPECT_EQ(card.title(), StoryLevelTitles()[c.offered - 1]);
        EXPECT_EQ(house->pictureOf(card), "level" + std::to_string(c.offered));
        EXPECT_EQ(house->headerOf(card), "Advert - Close or Esc to go on");
    }
    for (int level = 1; level <= 20; ++level)
        EXPECT_TRUE(std::filesystem::exists(DefaultAssetFolder() / "pictures" / ("level" + std::to_string(level) + ".png"))) << level;
}

// The banner loads once, at the main menu, and follows the progress from then on. In a story level
// it offers the level after the one being played, plainly as what comes next, never that level's
// own title (it would read as the mission).
TEST(HouseAdverts, TheBannerFollowsProgressAndInALevelOffersTheNextOne) {
    testkit::Game game;
    UseHouseAdverts(game.sim.engine());
    auto strip = [] { return HouseAdProvider::Find()->banners().begin()->second; };
    game.Load(scenes::kMainMenu);
    game.sim.Advance(1.0);
    ASSERT_EQ(HouseAdProvider::Find()->banners().size(), 1u);
    EXPECT_EQ(strip().text, StoryLevelTitles()[0]);

    game.Load(scenes::kFirstStoryLevel);
    game.Step();
    EXPECT_EQ(strip().text, "Next: Level 2");
    EXPECT_EQ(strip().picture, "level2");
    game.sim.store().SetInt("LevelOpen", 2);  // level 1 won
    game.Load(scenes::kFirstStoryLevel + 1);
    game.Step();
    EXPECT_EQ(strip().text, "Next: Level 3");
    game.Load(scenes::kLevelSelection);
    game.Step();
    EXPECT_EQ(strip().text, StoryLevelTitles()[1]);
    EXPECT_EQ(strip().picture, "level2");
    game.sim.store().SetInt("LevelOpen", 9);
    game.Load(scenes::kFirstStoryLevel + 2);  // level 3, replayed
    game.Step();
    EXPECT_EQ(strip().text, "Next: Level 9");
    game.sim.store().SetInt("LevelOpen", 20);
    game.Load(scenes::kFirstStoryLevel + 19);  // the last level offers the one before it
    game.Step();
    EXPECT_EQ(strip().text, "Play again: Level 19");
    EXPECT_EQ(HouseAdProvider::Find()->banners().size(), 1u);
}

// In a level the card comes over the result dialog: its header says it is an advert and what it
// hides, a win's card offers the level that win opens, and a press on the card opens nothing.
TEST(HouseAdverts, ACardOverAResultNamesTheResultAndOffersWhatItOpens) {
    struct Case {
        void (GameDialogs::*result)();
        const char* header;
        std::string offered;
        const char* dialog;
    } cases[] = {
        {&GameDialogs::Dia_Failed, "Advert - Level failed - Close or Esc to see the result", StoryLevelTitles()[0], "dialogs/failed"},
        {&GameDialogs::Dia_TimesUp, "Advert - Time's up - Close or Esc to see the result", StoryLevelTitles()[0], "dialogs/timesup"},
        {&GameDialogs::Dia_Success, "Advert - Level complete - Close or Esc to see the result", StoryLevelTitles()[1], "dialogs/success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        testkit::Game game;
        UseHouseAdverts(game.sim.engine());
        game.Load(scenes::kFirstStoryLevel);
        game.sim.Advance(1.0);
        (game.sim.scene().FindObjectOfType<GameDialogs>().get()->*c.result)();
        game.Step();
        const ModalLayer* layer = ModalLayer::Find();
        ASSERT_TRUE(layer && layer->anyShowing());
        const ModalDialog& card = *layer->showing().back();
        EXPECT_EQ(card.title(), c.offered);
        EXPECT_EQ(HouseAdProvider::Find()->headerOf(card), c.header);

        game.Tap(glm::vec2(640, 360));
        game.Step(2);
        EXPECT_EQ(game.sceneIndex(), scenes::kFirstStoryLevel);
        EXPECT_TRUE(layer->anyShowing());
        game.Key(KeyCode::Escape);
        EXPECT_FALSE(layer->anyShowing());
        EXPECT_TRUE(game.Shown(c.dialog));
        EXPECT_EQ(game.sceneIndex(), scenes::kFirstStoryLevel);
    }
}

}  // namespace
