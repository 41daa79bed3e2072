/*
 * Checks the store links, the feedback mail and the form of the advert settings without opening a
 * real page or mail. Start builds a game and swaps the system launcher for one that records its
 * arguments in launched; a test then calls AdNetwork and compares the record. The tests hold the
 * returned game in a variable so that it lives until those comparisons are done.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdNetwork.h"
#include "engine/Simulation.h"
#include "engine/platform/MailPlugin.h"
#include "engine/platform/SystemOpener.h"
#include "support/Game.h"

using namespace engine;
using namespace game;
using ::testing::ElementsAre;

namespace {

// A game (on Android unless told) whose system launcher records what it is asked to open.
class StoreLinks : public ::testing::Test {
protected:
    std::unique_ptr<testkit::Game> Start(bool android = true) {
        auto game = std::make_unique<testkit::Game>(testkit::GameDesc{.shippedScenes = false, .android = android});
        // Start can run more than once in a test, as in the mail test, so the earlier game's
        // launches are dropped.
        launched.clear();
        SystemOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        return game;
    }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(StoreLinks, RateUsOpensTheStoreDetailPageBuiltWithNothingBetweenItsParts) {
    auto game = Start();
    EXPECT_EQ(AdNetwork::rateUsAddress(), AdNetworkID_Android::STORE_URL + "/store/apps/details?id=" +
                                              AdNetworkID_Android::PACKAGE_NAME + "&hl=en");
    // The check above builds its address from the constants, so this literal is what catches a
    // changed constant.
    EXPECT_EQ(AdNetwork::rateUsAddress(),
              "https://store.cellbreak-studio.example/store/apps/details?id=com.cellbreakstudio.cellbreak&hl=en");
    AdNetwork::rateUsLink();
    AdNetwork::moreAppsLink();
    EXPECT_THAT(launched, ElementsAre(ElementsAre(SystemOpener::kHandler, AdNetwork::rateUsAddress()),
                                      ElementsAre(SystemOpener::kHandler, AdNetworkID_Android::MORE_APPS_URL)));
}

TEST_F(StoreLinks, FeedbackMailGoesToThePluginOnAndroidOnly) {
    for (bool android : {true, false}) {
        auto game = Start(android);
        AdNetwork::SendFeedbackMail();
        if (!android) {
            EXPECT_TRUE(launched.empty());
            continue;
        }
        // Stops the test on a wrong count, since launched[0] below needs an entry.
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0][1], MailPlugin::Link(AdNetworkID_Android::APP_NAME, AdNetworkID_Android::PACKAGE_NAME,
                                                   "1 , 1.0", AdNetwork::EMAIL_ID));
    }
}

TEST(AdNetwork, SettingsHaveTheirForms) {
    EXPECT_EQ(AdNetwork::EMAIL_SUBJECT, AdNetworkID_Android::APP_NAME);
    EXPECT_NE(AdNetwork::EMAIL_ID.find('@'), std::string::npos);
    EXPECT_EQ(AdNetworkID_Android::PACKAGE_NAME.find_first_not_of("abcdefghijklmnopqrstuvwxyz."), std::string::npos);
    // rfind with start 0 can match only at the front, so this asks whether one address begins with
    // the other.
    EXPECT_EQ(AdNetworkID_Android::MORE_APPS_URL.rfind(AdNetworkID_Android::STORE_URL, 0), 0u);
}

}  // namespace
