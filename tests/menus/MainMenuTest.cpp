/*
 * Checks the main menu's taps, timing, back key and adverts in a small scene of four sprites. Taps
 * go through the main camera to the sprites' colliders, and their effects are read from the sprite
 * colours, the active scene, and the launches and advert calls that the base fixture records.
 * Nothing really leaves the program, because the recording launcher merely stores its arguments.
 * Time passes through counted steps, so the frame counts carry the meaning of the timing checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdNetwork.h"
#include "ads/KavrelDemoScript.h"
#include "engine/Application.h"
#include "engine/platform/MailPlugin.h"
#include "menus/MainMenuButtonScript.h"
#include "menus/MenuFixture.h"

using namespace engine;
using namespace game;
using namespace menus_testing;
using ::testing::ElementsAre;

namespace {

class MainMenu : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        sim.AddScene(0, "MainMenu", [](Scene& s) {
            GameObject& cam = AddMainCamera(s);
            auto& menu = cam.AddComponent<MainMenuButtonScript>();
            menu.playButton = &AddSprite(s, "play", 0, 2);
            menu.moreButton = &AddSprite(s, "more", 0, 0);
            menu.exitButton = &AddSprite(s, "exit", 0, -2);
            AddSprite(s, "decoration", 3, 0);
        });
        AddEmptyScenes({1, 2});
    }
    void Open() {
        sim.LoadScene(0);
        sim.Step();  // comes alive
    }
    glm::vec4 ColorOf(std::string_view name) { return GameObject::Find(name)->GetComponent<SpriteRenderer>()->color; }
};

// Eighteen frames separate the 0.18 s and 0.47 s marks, so a frame lasts about 0.016 s. The checks
// sit a few frames either side of 0.2 s and 0.5 s, which leaves room for rounding but still
// catches a wrong delay.
TEST_F(MainMenu, PlayGreysForTwoTenthsAndLeavesForLevelSelectionHalfASecondAfterTheTap) {
    Open();
    TapOn("play");  // pressed in the first of these two frames
    EXPECT_EQ(ColorOf("play"), Color::grey);
    sim.Step(9);  // 0.18 s after the tap
    EXPECT_EQ(ColorOf("play"), Color::grey);
    sim.Step(2);
    EXPECT_EQ(ColorOf("play"), Color::white);
    sim.Step(16);  // 0.47 s
    EXPECT_EQ(ActiveScene(), 0);
    sim.Step(4);
    EXPECT_EQ(ActiveScene(), 2);
}

TEST_F(MainMenu, MoreAndFeedbackGreyAndLinkOut) {
    Open();
    TapOn("more");
    EXPECT_EQ(ColorOf("more"), Color::grey);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_THAT(launched[0], ElementsAre(SystemOpener::kHandler, AdNetworkID_Android::MORE_APPS_URL));
    // The object called "exit" opens the feedback mail here and does not quit. Its launch is the
    // second one recorded, and element 1 of it is the link that follows the handler.
    TapOn("exit");
    EXPECT_EQ(ColorOf("exit"), Color::grey);
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1][1], MailPlugin::Link(AdNetwork::EMAIL_SUBJECT, AdNetworkID_Android::PACKAGE_NAME,
                                               AdNetworkID_Android::EMAIL_VERSION, AdNetwork::EMAIL_ID));
    sim.Step(12);
    EXPECT_EQ(ColorOf("more"), Color::white);
    EXPECT_EQ(ColorOf("exit"), Color::white);
    EXPECT_EQ(ActiveScene(), 0);
}

TEST_F(MainMenu, ATapOnNothingOrOnAnotherObjectDoesNothing) {
    Open();
    TapNothing();
    TapOn("decoration");
    // Forty frames outlast the half-second delay of "play", so a load started by mistake would
    // have happened by now.
    sim.Step(40);
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(ColorOf("play"), Color::white);
}

TEST_F(MainMenu, BackKeyShowsTheExitDialogOnlyWhenReleasedOnAndroid) {
    struct Case {
        bool android, press, release, shows;
    } cases[] = {{true, true, false, false}, {false, true, true, false}, {true, true, true, true}};
    for (const Case& c : cases) {
        Application::SetAndroid(c.android);
        Open();
        ReleaseBack(c.press, c.release);
        EXPECT_EQ(ExitDialogShowing(), c.shows) << c.android << c.press << c.release;
        // Lets go of the key so that the next case does not begin with it held. This release may
        // itself raise the dialog on Android, which is why the next case opens the scene afresh
        // before it checks.
        if (!c.release) sim.KeyUp(KeyCode::Backspace), sim.Step();
    }
}

TEST_F(MainMenu, StartsTheAdvertsAndReopeningReplacesThem) {
    Open();
    const std::string init = "Initialize " + AdNetworkID_Android::appId;
    const std::string banner = "Load " + AdNetworkID_Android::AD_MOB_ID;
    const std::string inter = "Load " + AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID;
    EXPECT_THAT(adverts->calls, ElementsAre(init, banner, inter));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The views are static and outlive the scene, so their ids must be read before the second
    // Open() replaces them. That second round has to destroy each old view just before loading its
    // successor.
    const std::string firstBanner = std::to_string(KavrelDemoScript::bannerView->id());
    const std::string firstInter = std::to_string(KavrelDemoScript::interstitial->id());
    adverts->calls.clear();
    Open();
    EXPECT_THAT(adverts->calls, ElementsAre(init, "Destroy " + firstBanner, banner, "Destroy " + firstInter, inter));
}

TEST_F(MainMenu, AButtonWithoutSpriteStopsOnlyThatFrame) {
    Open();
    Destroy(*GameObject::Find("play")->GetComponent<SpriteRenderer>());
    sim.Step();
    // Greying the button needs the missing renderer, so the handler fails before it reaches the
    // delayed load. The later tap on "more" proves that the menu still takes input.
    TapOn("play");
    sim.Step(40);
    EXPECT_EQ(ActiveScene(), 0);  // the frame stopped before the load was started
    TapOn("more");
    EXPECT_EQ(launched.size(), 1u);
}

}  // namespace
