/*
 * Loads banner adverts with a fixed size and position, and works out the rectangle a banner fills
 * on the reference screen.
 */
#include "engine/ads/BannerView.h"

namespace engine {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : Advert(AdFormat::Banner, std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::Load(const AdRequest&) {
    if (!Usable("Load")) return;
    AdLoadRequest request;
    request.size = size_;
    request.position = position_;
    StartLoad(std::move(request));
}

ReferenceRect BannerView::Place(AdSize size, AdPosition position) {
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    // Coordinates start at the bottom left, so these are the largest offsets that keep the banner
    // on screen. On a reference 1000 wide, a 300 wide banner gets right = 700 and midX = 350.
    const float right = ScreenRect::kReference.x - w, top = ScreenRect::kReference.y - h;
    const float midX = right / 2, midY = top / 2;
    switch (position) {
        case AdPosition::Top: return {midX, top, w, h};
        case AdPosition::Bottom: return {midX, 0, w, h};
        case AdPosition::TopLeft: return {0, top, w, h};
        case AdPosition::TopRight: return {right, top, w, h};
        case AdPosition::BottomLeft: return {0, 0, w, h};
        case AdPosition::BottomRight: return {right, 0, w, h};
        case AdPosition::Center: return {midX, midY, w, h};
    }
    return {0, top, w, h};
}

}  // namespace engine
