/*
 * Drives KavrelDemoScript against a test provider that records each call as text and lets a test
 * choose how a load ends. The tests request, show and destroy adverts, then compare the provider's
 * recorded calls or the handler lines in the simulation's log. The banner and the interstitial are
 * reached through KavrelDemoScript itself, so a test must read an advert's id before a later
 * request or destroy replaces it. The provider's outcome has to be set before the request it
 * should affect, and tests that wait for a provider event step the simulation before they look for
 * its effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdNetworkID_Android.h"
#include "ads/KavrelDemoScript.h"
#include "engine/Simulation.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/TestAdProvider.h"
#include "support/Game.h"

using namespace engine;
using namespace game;
using ::testing::ElementsAre;

namespace {

class AdvertGlue : public ::testing::Test, public testkit::Game {
protected:
    AdvertGlue() : Game(testkit::GameDesc{.shippedScenes = false}) {}
    void SetUp() override {
        // Tests that need a failed or pending load change this before they make their request.
        adverts.outcome = AdOutcome::Succeed;  // loads finish at once here
        sim.AddScene(0, "Empty", [](Scene&) {});
        sim.LoadScene(0);
    }
    std::string Id(const Advert& a) { return std::to_string(a.id()); }
    // Keeps the handler lines and the "not ready" refusals in log order, so that other logging
    // can't upset the exact lists the tests compare.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (auto& line : sim.log().lines())
            if (line.text.find("event received") != std::string::npos || line.text.find("not ready") != std::string::npos)
                out.push_back(line.text);
        return out;
    }

    // The same object as the fixture's adverts, so an outcome set through either name applies to
    // both.
    TestAdProvider* provider = &adverts;
};

TEST_F(AdvertGlue, RequestingAgainDestroysTheFirstAdvertsAndLoadsNewOnes) {
    const std::string banner = "Load " + AdNetworkID_Android::AD_MOB_ID;
    const std::string inter = "Load " + AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID;
    KavrelDemoScript::InitializeSdk();
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::RequestInterstitial();
    // Taken now because the second requests put new adverts behind these pointers, and the
    // expected Destroy calls carry the old ids.
    const std::string firstBanner = Id(*KavrelDemoScript::bannerView), firstInter = Id(*KavrelDemoScript::interstitial);
    KavrelDemoScript::RequestBanner();
    KavrelDemoScript::RequestInterstitial();
    // The exact list fixes the order too: each repeated request destroys its old advert before it
    // loads the new one, and leaves the other kind alone.
    EXPECT_THAT(provider->calls, ElementsAre("Initialize " + AdNetworkID_Android::appId, banner, inter,
                                             "Destroy " + firstBanner, banner, "Destroy " + firstInter, inter));
    EXPECT_EQ(KavrelDemoScript::bannerView->size().width, 320);
    EXPECT_EQ(KavrelDemoScript::bannerView->size().height, 50);
    EXPECT_EQ(KavrelDemoScript::bannerView->position(), AdPosition::TopLeft);
}

TEST_F(AdvertGlue, ShowsTheInterstitialOnlyOnceItHasLoaded) {
    // Replaces the outcome from SetUp, so the advert stays pending until the test completes it by
    // id.
    provider->outcome = AdOutcome::StayLoading;
    KavrelDemoScript::ShowInterstitial();  // nothing requested yet
    KavrelDemoScript::RequestInterstitial();
    KavrelDemoScript::ShowInterstitial();
    // One refusal comes from having no advert at all, the other from an advert that is still
    // loading.
    EXPECT_EQ(sim.log().Count("Interstitial is not ready yet"), 2u);
    provider->Succeed(KavrelDemoScript::interstitial->id());
    sim.Step();
    KavrelDemoScript::ShowInterstitial();
    EXPECT_EQ(provider->calls.back(), "Show " + Id(*KavrelDemoScript::interstitial));
    // Still two, so the last call showed the advert without logging another refusal.
    EXPECT_EQ(sim.log().Count("Interstitial is not ready yet"), 2u);
}

TEST_F(AdvertGlue, HandlersWriteTheirLines) {
    provider->outcome = AdOutcome::Fail;
    provider->failMessage = "no fill";
    KavrelDemoScript::RequestBanner();
    // The banner was requested under Fail and keeps that result, although the outcome changes
    // before the first step; only the interstitial request sees Succeed.
    provider->outcome = AdOutcome::Succeed;
    KavrelDemoScript::RequestInterstitial();
    sim.Step();
    KavrelDemoScript::ShowInterstitial();
    sim.Step();
    provider->LeaveApplication(KavrelDemoScript::interstitial->id());
    sim.Step();
    provider->Close(KavrelDemoScript::interstitial->id());
    sim.Step();
    KavrelDemoScript::RequestBanner();
    sim.Step();
    EXPECT_THAT(Lines(), ElementsAre("HandleFailedToReceiveAd event received with message: no fill",
                                     "HandleInterstitialLoaded event received",
                                     "HandleInterstitialOpened event received",
                                     "HandleInterstitialLeftApplication event received",
                                     "HandleInterstitialClosed event received", "HandleAdLoaded event received"));
}

TEST_F(AdvertGlue, BannerHandlersForOpeningClosingAndLeaving) {
    KavrelDemoScript::RequestBanner();
    sim.log().Clear();
    // Calls the subscribed handlers directly, so no provider event and no simulation step is
    // involved.
    for (auto& handler : KavrelDemoScript::bannerView->opening.handlers()) handler();
    for (auto& handler : KavrelDemoScript::bannerView->closed.handlers()) handler();
    for (auto& handler : KavrelDemoScript::bannerView->leftApplication.handlers()) handler();
    EXPECT_THAT(Lines(), ElementsAre("HandleAdOpened event received", "HandleAdClosed event received",
                                     "HandleAdLeftApplication event received"));
}

TEST_F(AdvertGlue, IdentifiersHaveTheirForms) {
    // The separator must stand exactly one publisher length into the id, with ten digits and
    // nothing else after it. A missing separator leaves the tail empty and fails.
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
    // No banner has been requested in this test yet, so this call covers the case with nothing to
    // destroy. The later one must destroy the advert and also clear the pointer.
    KavrelDemoScript::destroyBannerr();
    KavrelDemoScript::RequestBanner();
    const std::string id = Id(*KavrelDemoScript::bannerView);
    KavrelDemoScript::destroyBannerr();
    EXPECT_EQ(KavrelDemoScript::bannerView, nullptr);
    EXPECT_EQ(provider->calls.back(), "Destroy " + id);
}

}  // namespace
