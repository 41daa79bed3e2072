#include "ads/KavrelDemoScript.h"

#include "ads/AdNetworkID_Android.h"
#include "engine/Debug.h"
#include "engine/ads/Adverts.h"

namespace game {

using namespace engine;

void KavrelDemoScript::InitializeSdk() { Adverts::Initialize(AdNetworkID_Android::appId); }

void KavrelDemoScript::RequestBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_unique<BannerView>(AdNetworkID_Android::AD_MOB_ID, AdSize::Banner(), AdPosition::TopLeft);
    bannerView->loaded += &HandleAdLoaded;
    bannerView->failedToLoad += &HandleAdFailedToLoad;
    bannerView->opening += &HandleAdOpened;
    bannerView->closed += &HandleAdClosed;
    bannerView->leftApplication += &HandleAdLeftApplication;
    bannerView->Load(AdRequest{});
}

void KavrelDemoScript::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<InterstitialAd>(AdNetworkID_Android::AD_MOB_INTERSTITIAL_ID);
    interstitial->loaded += &HandleInterstitialLoaded;
    interstitial->failedToLoad += &HandleInterstitialFailedToLoad;
    interstitial->opening += &HandleInterstitialOpened;
    interstitial->closed += &HandleInterstitialClosed;
    interstitial->leftApplication += &HandleInterstitialLeftApplication;
    interstitial->Load(AdRequest{});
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
    bannerView.reset();
}

void KavrelDemoScript::HandleAdLoaded() { Debug::Log("HandleAdLoaded event received"); }
void KavrelDemoScript::HandleAdFailedToLoad(const std::string& message) {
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
