#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdNetwork.h"
#include "engine/Simulation.h"
#include "engine/platform/MailPlugin.h"
#include "engine/platform/SystemOpener.h"

using namespace engine;
using namespace game;
using ::testing::ElementsAre;

namespace {

class StoreLinks : public ::testing::Test {
protected:
    void SetUp() override {
        SystemOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override { SystemOpener::SetLauncher({}); }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(StoreLinks, RateUsOpensTheStoreDetailPageBuiltWithNothingBetweenItsParts) {
    Simulation sim;
    EXPECT_EQ(AdNetwork::rateUsAddress(), AdNetworkID_Android::STORE_URL + "/store/apps/details?id=" +
                                              AdNetworkID_Android::PACKAGE_NAME + "&hl=en");
    EXPECT_EQ(AdNetwork::rateUsAddress(),
              "https://store.cellbreak-studio.example/store/apps/details?id=com.cellbreakstudio.cellbreak&hl=en");
    AdNetwork::rateUsLink();
    AdNetwork::moreAppsLink();
    EXPECT_THAT(launched, ElementsAre(ElementsAre(SystemOpener::kHandler, AdNetwork::rateUsAddress()),
                                      ElementsAre(SystemOpener::kHandler, AdNetworkID_Android::MORE_APPS_URL)));
}

TEST_F(StoreLinks, FeedbackMailGoesToThePluginOnAndroidOnly) {
    for (bool android : {true, false}) {
        SimulationDesc desc;
        desc.android = android;
        Simulation sim(std::move(desc));
        launched.clear();
        AdNetwork::SendFeedbackMail();
        if (!android) {
            EXPECT_TRUE(launched.empty());
            continue;
        }
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0][1], MailPlugin::Link(AdNetworkID_Android::APP_NAME, AdNetworkID_Android::PACKAGE_NAME,
                                                   "1 , 1.0", AdNetwork::EMAIL_ID));
    }
}

TEST(AdNetwork, SettingsHaveTheirForms) {
    EXPECT_EQ(AdNetwork::EMAIL_SUBJECT, AdNetworkID_Android::APP_NAME);
    EXPECT_NE(AdNetwork::EMAIL_ID.find('@'), std::string::npos);
    EXPECT_EQ(AdNetworkID_Android::PACKAGE_NAME.find_first_not_of("abcdefghijklmnopqrstuvwxyz."), std::string::npos);
    EXPECT_EQ(AdNetworkID_Android::MORE_APPS_URL.rfind(AdNetworkID_Android::STORE_URL, 0), 0u);
}

}  // namespace
