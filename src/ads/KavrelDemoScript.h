#pragma once
// The advertising glue: one banner and one interstitial at most, behind static calls. The main menu
// starts the SDK and requests both; each level requests a fresh interstitial and shows it when a
// result dialog opens.
#include <memory>
#include <string>

#include "ads/AdvertSdk.h"

namespace game {

class KavrelDemoScript {
public:
    inline static std::unique_ptr<AdvertBanner> bannerView;
    inline static std::unique_ptr<AdvertInterstitial> interstitial;

    // Initialises the SDK with the app identifier.
    static void InitializeSdk();
    // Replaces the banner: AD_MOB_ID, 320 x 50, top left, five handlers, loaded.
    static void RequestBanner();
    // Replaces the interstitial: AD_MOB_INTERSTITIAL_ID, five handlers, loaded.
    static void RequestInterstitial();
    // Shows the interstitial if it has loaded; otherwise logs "Interstitial is not ready yet".
    static void ShowInterstitial();
    static void destroyBannerr();

    // The handlers only log.
    static void HandleAdLoaded();
    static void HandleAdFailedToLoad(const std::string& message);
    static void HandleAdOpened();
    static void HandleAdClosed();
    static void HandleAdLeftApplication();
    static void HandleInterstitialLoaded();
    static void HandleInterstitialFailedToLoad(const std::string& message);
    static void HandleInterstitialOpened();
    static void HandleInterstitialClosed();
    static void HandleInterstitialLeftApplication();
};

}  // namespace game
