#pragma once
// A full-screen advert: loaded ahead, shown once when the game asks, closed by the player.
//
//   interstitial = std::make_unique<InterstitialAd>(AD_MOB_INTERSTITIAL_ID);
//   interstitial->Load(AdRequest{});
//   if (interstitial->IsLoaded()) interstitial->Show();
#include "engine/ads/Advert.h"

namespace engine {

class InterstitialAd : public Advert {
public:
    explicit InterstitialAd(std::string adUnitId);

    void Load(const AdRequest& request = {});
    bool IsLoaded() const { return state() == AdState::Loaded; }
    // Shows a loaded advert (opening, and closed once the player closes it). Before it loaded,
    // or a second time, it does nothing.
    void Show();
};

}  // namespace engine
