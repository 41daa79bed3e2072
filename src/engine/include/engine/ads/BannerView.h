#pragma once
// A banner advert: a strip of a given size at a given place on the screen, shown once it loaded.
//
//   bannerView = std::make_unique<BannerView>(AD_MOB_ID, AdSize::Banner(), AdPosition::TopLeft);
//   bannerView->loaded += [] { Debug::Log("HandleAdLoaded event received"); };
//   bannerView->Load(AdRequest{});
#include "engine/ads/Advert.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class BannerView : public Advert {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);

    void Load(const AdRequest& request = {});

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // Where the strip shows, on the reference screen.
    ReferenceRect rect() const { return Place(size_, position_); }
    bool visible() const { return state() == AdState::Loaded; }

    static ReferenceRect Place(AdSize size, AdPosition position);

private:
    AdSize size_;
    AdPosition position_;
};

}  // namespace engine
