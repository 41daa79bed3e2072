#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdNetworkID_Android.h"
#include "ads/FakeAdvertSdk.h"
#include "ads/KavrelDemoScript.h"
#include "engine/Simulation.h"

using namespace engine;
using namespace game;
using namespace ads_testing;
using ::testing::ElementsAre;

void ads_testing::FakeAdvertSdk::Install() {
    KavrelDemoScript::bannerView.reset();
    KavrelDemoScript::interstitial.reset();
    AdvertSdk::Set(std::make_unique<FakeAdvertSdk>());
    Calls().clear();
}

namespace {

class AdvertGlue : public ::testing::Test {
protected:
    void SetUp() override { FakeAdvertSdk::Install(); }
    void TearDown() override { AdvertSdk::Set(nullptr); }
    Simulation sim;
};

TEST_F(AdvertGlue, RequestingAgainDestroysTheFirstAdvertsAndLoadsNewOnes) {
    const std::string banner = "CreateBanner " + AdNetworkID_Android::AD_MOB_ID + " 320x50 top-left";
    const std::string inter = "CreateInterstitial " + AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID;
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::RequestInterstitial();
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::RequestInterstitial();
    EXPECT_THAT(Calls(), ElementsAre(banner, "banner 1 Load", inter, "interstitial 1 Load",  //
                                     "banner 1 Destroy", banner, "banner 2 Load",           //
                                     "interstitial 1 Destroy", inter, "interstitial 2 Load"));
}

TEST_F(AdvertGlue, ShowsTheInterstitialOnlyOnceItHasLoaded) {
    KavrelDemoScript::ShowInterstitial();  // nothing requested yet
    KavrelDemoScript::RequestInterstitial();
    KavrelDemoScript::ShowInterstitial();
    EXPECT_EQ(sim.log().Count("Interstitial is not ready yet"), 2u);
    static_cast<FakeInterstitial&>(*KavrelDemoScript::interstitial).loaded = true;
    Calls().clear();
    KavrelDemoScript::ShowInterstitial();
    EXPECT_THAT(Calls(), ElementsAre("interstitial 1 Show"));
    EXPECT_EQ(sim.log().Count("Interstitial is not ready yet"), 2u);
}

TEST_F(AdvertGlue, HandlersWriteTheirLines) {
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::RequestInterstitial();
    const AdvertEvents& b = KavrelDemoScript::bannerView->events;
    const AdvertEvents& i = KavrelDemoScript::interstitial->events;
    struct Case {
        std::function<void()> raise;
        const char* line;
    } cases[] = {
        {b.loaded, "HandleAdLoaded event received"},
        {[&] { b.failedToLoad("no fill"); }, "HandleFailedToReceiveAd event received with message: no fill"},
        {b.opening, "HandleAdOpened event received"},
        {b.closed, "HandleAdClosed event received"},
        {b.leftApplication, "HandleAdLeftApplication event received"},
        {i.loaded, "HandleInterstitialLoaded event received"},
        {[&] { i.failedToLoad("timeout"); }, "HandleInterstitialFailedToLoad event received with message: timeout"},
        {i.opening, "HandleInterstitialOpened event received"},
        {i.closed, "HandleInterstitialClosed event received"},
        {i.leftApplication, "HandleInterstitialLeftApplication event received"},
    };
    for (const Case& c : cases) {
        sim.log().Clear();
        c.raise();
        ASSERT_EQ(sim.log().lines().size(), 1u) << c.line;
        EXPECT_EQ(sim.log().lines()[0].text, c.line);
    }
}

TEST_F(AdvertGlue, IdentifiersHaveTheirForms) {
    auto tenDigitsAfter = [](const std::string& id, char sep) {
        auto at = id.find(sep);
        std::string tail = at == std::string::npos ? "" : id.substr(at + 1);
        return at == AdNetworkID_Android::kPublisher.size() && tail.size() == 10 &&
               tail.find_first_not_of("0123456789") == std::string::npos;
    };
    EXPECT_TRUE(tenDigitsAfter(AdNetworkID_Android::AD_MOB_ID, '/'));
    EXPECT_TRUE(tenDigitsAfter(AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID, '/'));
    EXPECT_TRUE(tenDigitsAfter(AdNetworkID_Android::appId, '~'));
    EXPECT_NE(AdNetworkID_Android::AD_MOB_ID, AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID);
}

TEST_F(AdvertGlue, DestroyingAMissingBannerIsHarmless) {
    KavrelDemoScript::destroyBannerr();
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::destroyBannerr();
    EXPECT_EQ(KavrelDemoScript::bannerView, nullptr);
    EXPECT_THAT(Calls().back(), "banner 1 Destroy");
}

}  // namespace
