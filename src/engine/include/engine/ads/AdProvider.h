#pragma once
// Where adverts come from. The advertising layer hands loads, shows and destroys to its provider;
// the provider reports what happened with Post, from any thread and at any time, and the layer
// raises the events on the game thread in its engine update.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdTypes.h"

namespace engine {

struct AdLoadRequest {
    AdId id = 0;
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    AdSize size;                                 // banners
    AdPosition position = AdPosition::TopLeft;   // banners
};

struct PostedAdEvent {
    AdId id;
    AdEvent event;
    std::string message;
};

// The queue between providers and the game thread.
class AdEventQueue {
public:
    void Post(PostedAdEvent event);
    std::vector<PostedAdEvent> Drain();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<PostedAdEvent> events_;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual void Initialize(std::string_view /*appId*/) {}
    // Starts a load; post Loaded or FailedToLoad (with a message) when it is done.
    virtual void Load(const AdLoadRequest& request) = 0;
    // Shows a loaded interstitial: post Opening, and Closed when the player closes it.
    virtual void Show(AdId id) = 0;
    // Forgets the advert and takes down whatever of it shows.
    virtual void Destroy(AdId id) = 0;
    // Once a frame, in the engine update step, with real seconds since the engine started.
    virtual void Update(double /*realtime*/) {}

protected:
    void Post(AdId id, AdEvent event, std::string message = {});

private:
    friend class Adverts;
    AdEventQueue* queue_ = nullptr;
};

}  // namespace engine
