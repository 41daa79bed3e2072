#pragma once
// What banners and interstitials share: an ad-unit id given by the game, a state, and the five
// events. Events are raised on the game thread, in the engine update step of the frame after the
// provider reported them (never inside a call such as Load, never on another thread). A handler
// may destroy the advert; the handlers after it are then skipped.
//
// Adverts outlive scene loads (the game keeps them in class-wide statics). Destroying one drops
// any event still queued for it; once its engine is gone it is Destroyed and does nothing.
#include <memory>
#include <string>

#include "engine/ads/AdProvider.h"
#include "engine/ads/AdSignal.h"
#include "engine/ads/AdTypes.h"

namespace engine {

class Adverts;

class Advert {
public:
    virtual ~Advert();
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    AdId id() const { return id_; }
    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    AdState state() const { return state_; }

    // Removes the advert from the screen and from the provider; later calls have no effect.
    void Destroy();

    AdSignal<> loaded;
    AdSignal<const std::string&> failedToLoad;  // with the provider's message
    AdSignal<> opening;
    AdSignal<> closed;
    AdSignal<> leftApplication;

protected:
    Advert(AdFormat format, std::string adUnitId);
    // Asks the provider for an advert (the request's id, format and ad-unit id are filled in); the
    // outcome comes as loaded or failedToLoad.
    void StartLoad(AdLoadRequest request);
    bool Usable(const char* call) const;  // logs a call on a destroyed advert
    void SetState(AdState state) { state_ = state; }
    Adverts* host() const { return host_; }

private:
    friend class Adverts;
    void Receive(AdEvent event, const std::string& message);
    void Detach();

    AdFormat format_;
    std::string adUnitId_;
    AdId id_ = 0;
    AdState state_ = AdState::Idle;
    Adverts* host_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
