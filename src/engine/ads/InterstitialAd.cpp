#include "engine/ads/InterstitialAd.h"

#include "engine/Debug.h"
#include "engine/ads/Adverts.h"

namespace engine {

InterstitialAd::InterstitialAd(std::string adUnitId) : Advert(AdFormat::Interstitial, std::move(adUnitId)) {}

void InterstitialAd::Load(const AdRequest&) {
    if (!Usable("Load")) return;
    StartLoad({});
}

void InterstitialAd::Show() {
    if (!Usable("Show")) return;
    if (!IsLoaded()) {
        Debug::LogWarning("Adverts: Show before the interstitial for \"" + adUnitId() + "\" loaded; nothing shows");
        return;
    }
    // Showing from the call on, so that a second Show before opening is raised does nothing.
    SetState(AdState::Showing);
    host()->provider().Show(id());
}

}  // namespace engine
