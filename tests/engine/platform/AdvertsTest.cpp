/*
 * Checks the life of banner and interstitial adverts, from load to show, close and destruction.
 * Adverts pass their requests to a provider: tests that call UseTestProvider script its answers
 * and read its list of calls, while the others run on the house provider. What a provider reports
 * is queued and reaches the handlers at a later engine update, so the tests call sim.Step or
 * sim.Advance before they look at the events seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "PlatformFixture.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/HouseAdProvider.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/TestAdProvider.h"

using namespace engine;
using namespace platform_testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Subscribes to all five events of an advert and writes down what came, in order.
void Watch(Advert& ad, std::vector<std::string>& seen) {
    // The handlers keep a reference to the caller's list, so that list must live for as long as
    // the advert can still raise events.
    ad.loaded += [&] { seen.push_back("loaded"); };
    ad.failedToLoad += [&](const std::string& m) { seen.push_back("failed to load: " + m); };
    ad.opening += [&] { seen.push_back("opening"); };
    ad.closed += [&] { seen.push_back("closed"); };
    ad.leftApplication += [&] { seen.push_back("left application"); };
}

// Loads a scene before each test and keeps one list for the events of the advert under test.
class AdvertsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Load();
    }
    // Hands the scripted provider over to Adverts and returns a reference, through which a test
    // sets outcomes and reads calls. It has to run before the adverts it should serve are loaded.
    TestAdProvider& UseTestProvider() { return Adverts::Find()->UseProvider(std::make_unique<TestAdProvider>()); }
    std::vector<std::string> seen;
};

// One scripted load: the provider's answer, and the events and state the advert must have
// afterwards. The name becomes the end of the test's name, so it may hold only letters and digits.
struct LoadCase {
    const char* name;
    AdFormat format;
    AdOutcome outcome;
    std::vector<std::string> events;
    AdState state;
};

class AdvertLoad : public AdvertsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdvertLoad, RaisesItsEventsAtTheNextEngineUpdateNeverInsideLoad) {
    const LoadCase& c = GetParam();
    TestAdProvider& provider = UseTestProvider();
    // Set before Load, because the provider decides on its answer when the load reaches it.
    provider.outcome = c.outcome;
    provider.failMessage = "No fill: try later";
    std::unique_ptr<Advert> ad;
    if (c.format == AdFormat::Banner) {
        auto banner = std::make_unique<BannerView>("pub-1/0000000001", AdSize::Banner(), AdPosition::TopLeft);
        banner->Load(AdRequest{});
        ad = std::move(banner);
    } else {
        auto interstitial = std::make_unique<InterstitialAd>("pub-1/0000000002");
        interstitial->Load(AdRequest{});
        ad = std::move(interstitial);
    }
    Watch(*ad, seen);  // subscribed after Load: nothing can have been raised yet
    // Still Loading even when the scripted answer is success or failure, because the state changes
    // together with the event.
    EXPECT_EQ(ad->state(), AdState::Loading);
    EXPECT_THAT(provider.calls, ElementsAre("Load " + ad->adUnitId()));
    sim.Step();
    EXPECT_EQ(seen, c.events);
    EXPECT_EQ(ad->state(), c.state);
    // Further updates must not raise the event again, nor raise anything for a load that stays
    // pending.
    sim.Step(5);
    EXPECT_EQ(seen, c.events);  // once each
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdvertLoad,
    ::testing::Values(
        LoadCase{"BannerLoads", AdFormat::Banner, AdOutcome::Succeed, {"loaded"}, AdState::Loaded},
        LoadCase{"BannerFails", AdFormat::Banner, AdOutcome::Fail, {"failed to load: No fill: try later"}, AdState::Failed},
        LoadCase{"BannerStaysLoading", AdFormat::Banner, AdOutcome::StayLoading, {}, AdState::Loading},
        LoadCase{"InterstitialLoads", AdFormat::Interstitial, AdOutcome::Succeed, {"loaded"}, AdState::Loaded},
        LoadCase{"InterstitialFails", AdFormat::Interstitial, AdOutcome::Fail, {"failed to load: No fill: try later"},
                 AdState::Failed},
        LoadCase{"InterstitialStaysLoading", AdFormat::Interstitial, AdOutcome::StayLoading, {}, AdState::Loading}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertsTest, EventsPostedOnAnotherThreadAreRaisedOnTheGameThread) {
    TestAdProvider& provider = UseTestProvider();
    // Keeps the load open, so that the answer comes from the other thread and not from Load.
    provider.outcome = AdOutcome::StayLoading;
    InterstitialAd ad("pub-1/0000000002");
    std::vector<std::thread::id> raisedOn;
    ad.loaded += [&] { raisedOn.push_back(std::this_thread::get_id()); };
    ad.Load();
    sim.Step();
    // The join makes sure the report is complete before the checks, so an empty list means it was
    // queued and not that it was late.
    std::thread([&] { provider.Succeed(ad.id()); }).join();
    EXPECT_THAT(raisedOn, IsEmpty());
    EXPECT_FALSE(ad.IsLoaded());
    sim.Step();
    // The handler ran on the thread that called sim.Step, not on the one that reported.
    EXPECT_THAT(raisedOn, ElementsAre(std::this_thread::get_id()));
    EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(AdvertsTest, AnInterstitialShowsOnceAfterItLoadedAndRaisesOpeningLeftApplicationClosed) {
    TestAdProvider& provider = UseTestProvider();
    InterstitialAd ad("pub-1/0000000002");
    Watch(ad, seen);
    // Too early: this leaves a log entry and never reaches the provider, as the count of a single
    // Show call further down confirms.
    ad.Show();  // not loaded yet
    EXPECT_EQ(sim.log().Count("Show before the interstitial"), 1u);
    ad.Load();
    sim.Step();
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    ad.Show();  // a second show while it opens does nothing
    // The advert stops counting as loaded as soon as it is shown, which is why the second Show has
    // nothing to do.
    EXPECT_FALSE(ad.IsLoaded());
    // Each step delivers what was reported before it, so opening, leaving and closing arrive one
    // after another.
    sim.Step();
    provider.LeaveApplication(ad.id());
    sim.Step();
    provider.Close(ad.id());
    sim.Step();
    EXPECT_THAT(seen, ElementsAre("loaded", "opening", "left application", "closed"));
    EXPECT_EQ(ad.state(), AdState::Idle);
    EXPECT_EQ(std::count(provider.calls.begin(), provider.calls.end(), "Show " + std::to_string(ad.id())), 1);
    ad.Show();  // used up: needs a new load
    sim.Step();
    // Still the four events from before: after closing, the advert is Idle and another Show raises
    // nothing.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(AdvertsTest, HouseAdvertsLoadAfterHalfASecondOfRealTimeEvenWhenTheGameIsPaused) {
    // Stops game time, so the adverts can load only if their delay runs on real time.
    Time::SetTimeScale(0);
    BannerView banner("pub-1/0000000001", AdSize::Banner(), AdPosition::TopLeft);
    InterstitialAd interstitial("pub-1/0000000002");
    InterstitialAd noId("");
    std::vector<std::string> bannerSeen, noIdSeen;
    Watch(banner, bannerSeen);
    Watch(interstitial, seen);
    Watch(noId, noIdSeen);
    banner.Load();
    interstitial.Load();
    noId.Load();
    // Just short of the half second. The advert without an id does not wait for it and has already
    // failed.
    sim.Advance(0.45);
    EXPECT_THAT(bannerSeen, IsEmpty());
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THAT(noIdSeen, ElementsAre("failed to load: No ad-unit id was given"));
    // The total is now 0.55 seconds, past the delay.
    sim.Advance(0.1);
    EXPECT_THAT(bannerSeen, ElementsAre("loaded"));
    EXPECT_THAT(seen, ElementsAre("loaded"));
    // The banner is a 320 x 50 strip in the top-left corner of the 1280 x 720 screen.
    EXPECT_TRUE(banner.visible());
    // The y axis points up: the strip's lower edge is at 720 - 50 = 670.
    EXPECT_EQ(banner.rect(), (UiRect{0, 670, 320, 50}));
    // No test provider was put in here, so the cast to the house provider must succeed; a
    // reference cast throws if it does not.
    auto& house = dynamic_cast<HouseAdProvider&>(Adverts::Find()->provider());
    ASSERT_EQ(house.banners().count(banner.id()), 1u);
    EXPECT_EQ(house.banners().at(banner.id()).rect, banner.rect());
    // The time scale is static and would otherwise stay 0 for later tests.
    Time::SetTimeScale(1);
}

// Runs the card test once per way of closing: true for Escape, false for the close button.
class HouseCardClose : public AdvertsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HouseCardClose, AHouseInterstitialIsAFullScreenCardThatSwallowsTapsUntilItsCloseButtonOrEscape) {
    const bool byEscape = GetParam();
    // Stands for the game beneath the card and counts the taps and Escape presses that get through
    // to it.
    Ref<TapCounter> counter = &sim.scene().CreateObject("Game").AddComponent<TapCounter>();
    sim.Step();
    InterstitialAd ad("pub-1/0000000002");
    Watch(ad, seen);
    ad.Load();
    // Longer than the house provider's half second, so the advert is ready to show.
    sim.Advance(0.6);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    sim.Step();
    const HouseAdProvider* house = HouseAdProvider::Find();
    ASSERT_NE(house, nullptr);
    const ModalDialog* card = house->card(ad.id());
    ASSERT_NE(card, nullptr);
    EXPECT_THAT(Modals(), ElementsAre(card));  // drawn with the other modals
    EXPECT_EQ(card->style(), ModalStyle::FullScreenCard);
    EXPECT_EQ(card->panel(), (UiRect{0, 0, 1280, 720}));
    EXPECT_EQ(card->title(), "Test");  // the build order's only scene
    ASSERT_EQ(card->buttons().size(), 1u);
    EXPECT_EQ(card->buttons()[0].label, HouseAdProvider::kCloseLabel);

    sim.Tap({640, 360});  // the card's body: swallowed, the card stays
    sim.Step();
    EXPECT_EQ(house->card(ad.id()), card);
    if (byEscape)
        PressKey(KeyCode::Escape);
    else
        TapAt(card->buttons()[0].rect);
    // Neither the tap on the card nor the input that closed it got through to the game.
    EXPECT_EQ(counter->taps, 0);
    EXPECT_EQ(counter->escapes, 0);
    // The card is gone from the house provider by now, so the pointer held in card must not be
    // used from here on.
    EXPECT_EQ(house->card(ad.id()), nullptr);
    EXPECT_THAT(Modals(), IsEmpty());
    EXPECT_THAT(seen, ElementsAre("loaded", "opening", "closed"));
    // The same point as before now reaches the game, so it was the card that swallowed the first
    // tap.
    sim.Tap({640, 360});
    PressKey(KeyCode::Escape);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(counter->escapes, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, HouseCardClose, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Escape" : "CloseButton"); });

TEST_F(AdvertsTest, DestroyingAnAdvertDropsItsQueuedEventsAndAHandlerMayDestroyIt) {
    TestAdProvider& provider = UseTestProvider();
    // Replacing an advert, as opening the main menu again does: the first one's load is dropped.
    auto first = std::make_unique<BannerView>("pub-1/0000000001", AdSize::Banner(), AdPosition::TopLeft);
    Watch(*first, seen);
    first->Load();
    // Kept so the expected Destroy call can be written out after the advert is gone.
    const AdId firstId = first->id();
    // The load has been answered but no update has run, so its event is still waiting and has to
    // be dropped.
    first->Destroy();
    first->Load();  // destroyed: no effect
    auto second = std::make_unique<BannerView>("pub-1/0000000001", AdSize::Banner(), AdPosition::TopLeft);
    std::vector<std::string> secondSeen;
    Watch(*second, secondSeen);
    second->Load();
    sim.Step();
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THAT(secondSeen, ElementsAre("loaded"));
    // Two loads and one destroy: the Load on the destroyed advert never reached the provider.
    EXPECT_THAT(provider.calls, ElementsAre("Load pub-1/0000000001", "Destroy " + std::to_string(firstId),
                                            "Load pub-1/0000000001"));

    // A handler that replaces the advert it is called for: the handlers after it are skipped.
    auto ad = std::make_unique<InterstitialAd>("pub-1/0000000002");
    int later = 0;
    // The assignment destroys the old advert while its own loaded event is being raised, so
    // raising must cope with the advert vanishing between two handlers.
    ad->loaded += [&] { ad = std::make_unique<InterstitialAd>("pub-1/0000000002"); };
    ad->loaded += [&] { ++later; };
    ad->Load();
    sim.Step();
    EXPECT_EQ(later, 0);
    // This is the replacement, which has not been loaded yet.
    EXPECT_EQ(ad->state(), AdState::Idle);
}

TEST(Adverts, AnAdvertKeptPastItsEngineIsDestroyedAndDoesNothing) {
    std::unique_ptr<InterstitialAd> kept;
    {
        // The engine ends with this block while the advert lives on outside it. The later calls
        // must then do nothing instead of reaching for an engine that is gone.
        Simulation sim;
        kept = std::make_unique<InterstitialAd>("pub-1/0000000002");
    }
    EXPECT_EQ(kept->state(), AdState::Destroyed);
    kept->Load();
    kept->Show();
    EXPECT_FALSE(kept->IsLoaded());
}

}  // namespace
