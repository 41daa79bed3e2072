/*
 * Keeps one banner and one interstitial in static pointers and drives them through whichever SDK
 * is current. Each request destroys the old advert, creates a new one, attaches the handlers and
 * starts loading. Showing is a separate later step that depends on the load having finished, and
 * the handlers only report to the log without changing that state.
 */
#include "ads/KavrelDemoScript.h"

#include "ads/AdNetworkID_Android.h"
#include "engine/Debug.h"

namespace game {

using engine::Debug;

void KavrelDemoScript::InitializeSdk() { AdvertSdk::Current().Initialize(AdNetworkID_Android::appId); }

void KavrelDemoScript::RequestBanner() {
    // Destroy tells the SDK to drop the old banner; the object itself is freed by the assignment
    // below.
    if (bannerView) bannerView->Destroy();
    bannerView = AdvertSdk::Current().CreateBanner(AdNetworkID_Android::AD_MOB_ID, AdSize::Banner(), AdPosition::TopLeft);
    // Set before Load, so an event raised during loading already finds its handler. The order
    // follows the fields of AdvertEvents: loaded, failed, opening, closed, left.
    bannerView->events = {&HandleAdLoaded, &HandleAdFailedToLoad, &HandleAdOpened, &HandleAdClosed,
                          &HandleAdLeftApplication};
    bannerView->Load();
}

void KavrelDemoScript::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = AdvertSdk::Current().CreateInterstitial(AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID);
    // Same field order as for the banner, and likewise in place before Load.
    interstitial->events = {&HandleInterstitialLoaded, &HandleInterstitialFailedToLoad, &HandleInterstitialOpened,
                            &HandleInterstitialClosed, &HandleInterstitialLeftApplication};
    interstitial->Load();
}

void KavrelDemoScript::ShowInterstitial() {
    // Without an earlier request there is nothing that could have loaded.
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    else Debug::Log("Interstitial is not ready yet");
}

void KavrelDemoScript::destroyBannerr() {
    if (!bannerView) {
        Debug::LogWarning("destroyBannerr: there is no banner");
        return;
    }
    bannerView->Destroy();
    // Leaves the pointer null, so a second call only warns and the next RequestBanner skips
    // Destroy.
    bannerView.reset();
}

void KavrelDemoScript::HandleAdLoaded() { Debug::Log("HandleAdLoaded event received"); }
void KavrelDemoScript::HandleAdFailedToLoad(const std::string& message) {
    // The logged name differs from the method's, which matters when searching the log.
    Debug::Log("HandleFailedToReceiveAd event received with message: " + message);
}
void KavrelDemoScript::HandleAdOpened() { Debug::Log("HandleAdOpened event received"); }
void KavrelDemoScript::HandleAdClosed() { Debug::Log("HandleAdClosed event received"); }
void KavrelDemoScript::HandleAdLeftApplication() { Debug::Log("HandleAdLeftApplication event received"); }

void KavrelDemoScript::HandleInterstitialLoaded() { Debug::Log("HandleInterstitialLoaded event received"); }
void KavrelDemoScript::HandleInterstitialFailedToLoad(const std::string& message) {
    Debug::Log("HandleInterstitialFailedToLoad event received with message: " + message);
}
void KavrelDemoScript::HandleInterstitialOpened() { Debug::Log("HandleInterstitialOpened event received"); }
void KavrelDemoScript::HandleInterstitialClosed() { Debug::Log("HandleInterstitialClosed event received"); }
void KavrelDemoScript::HandleInterstitialLeftApplication() {
    Debug::Log("HandleInterstitialLeftApplication event received");
}

}  // namespace game
