#pragma once
// What the advert glue asks of the advertising layer: initialise with an app identifier; banners
// (ad unit, size, screen position; load, destroy) and interstitials (ad unit; load, is-loaded,
// show, destroy), each raising five events. The glue talks only to this face.
#include <functional>
#include <memory>
#include <string>

namespace game {

struct AdvertEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
};

class AdvertBanner {
public:
    virtual ~AdvertBanner() = default;
    virtual void Load() = 0;     // with a request built with default settings
    virtual void Destroy() = 0;
    AdvertEvents events;
};

class AdvertInterstitial {
public:
    virtual ~AdvertInterstitial() = default;
    virtual void Load() = 0;     // with a default request
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    AdvertEvents events;
};

class AdvertSdk {
public:
    virtual ~AdvertSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<AdvertBanner> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<AdvertInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;

    // The SDK the glue uses; tests put their own in place.
    static AdvertSdk& Current();
    static void Set(std::unique_ptr<AdvertSdk> sdk);
};

}  // namespace game
