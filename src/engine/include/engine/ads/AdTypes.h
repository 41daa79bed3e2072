#pragma once
// The small types of the advertising layer.
#include <cstdint>

namespace engine {

// An advert's number in the running engine's advertising layer; 0 is none.
using AdId = std::uint32_t;

enum class AdFormat { Banner, Interstitial };

// The five events every advert raises.
enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, LeftApplication };

enum class AdState {
    Idle,       // made, or an interstitial that has been shown and closed
    Loading,
    Loaded,     // a banner shows; an interstitial may be shown
    Failed,     // the last load failed
    Showing,    // an interstitial on screen
    Destroyed,  // destroyed, or its advertising layer is gone: calls have no effect
};

// A banner's size in units of the reference screen.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What a load asks for; the default request asks for nothing in particular.
struct AdRequest {};

}  // namespace engine
