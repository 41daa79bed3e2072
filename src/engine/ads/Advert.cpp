/*
 * Holds the state shared by advert formats and ties each advert to the running advertising layer.
 * The constructor attaches to the layer for an id, StartLoad hands a request to the provider, and
 * the provider's answers come back through Receive, which updates the state before raising the
 * matching signal. A null host_ marks a destroyed advert.
 */
#include "engine/ads/Advert.h"

#include "engine/Debug.h"
#include "engine/ads/Adverts.h"

namespace engine {

Advert::Advert(AdFormat format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {
    host_ = Adverts::Find();
    if (!host_) {
        Debug::LogError("Adverts: no advertising layer is running; the advert for \"" + adUnitId_ + "\" does nothing");
        state_ = AdState::Destroyed;
        return;
    }
    id_ = host_->Attach(*this);
}

Advert::~Advert() { Destroy(); }

void Advert::Destroy() {
    if (host_) {
        // The provider lets go first, while the id is still attached. Detach then clears host_, so
        // a second Destroy skips this block.
        host_->provider().Destroy(id_);
        host_->Detach(*this);
    }
    Detach();
}

// Also called by the layer's destructor, so an advert that outlives the layer holds no pointer to
// it.
void Advert::Detach() {
    host_ = nullptr;
    state_ = AdState::Destroyed;
}

bool Advert::Usable(const char* call) const {
    if (host_) return true;
    Debug::LogWarning(std::string("Adverts: ") + call + " on a destroyed advert for \"" + adUnitId_ + "\"");
    return false;
}

void Advert::StartLoad(AdLoadRequest request) {
    // Set before the provider is called, because Receive accepts Loaded or FailedToLoad as a state
    // change only while Loading.
    state_ = AdState::Loading;
    request.id = id_;
    request.format = format_;
    request.adUnitId = adUnitId_;
    host_->provider().Load(request);
}

void Advert::Receive(AdEvent event, const std::string& message) {
    // A handler may destroy this advert (or replace it): `alive` tells, and running a copy of the
    // handler list keeps the loop off the destroyed advert's memory.
    std::weak_ptr<bool> alive = alive_;
    auto raise = [&](const auto& signal, auto&&... args) {
        const auto handlers = signal.handlers();
        for (const auto& handler : handlers) {
            if (alive.expired()) return;
            // Arguments are passed on without forwarding, so one handler cannot move them away
            // from the next.
            handler(args...);
        }
    };
    const bool interstitial = format_ == AdFormat::Interstitial;
    switch (event) {
        case AdEvent::Loaded:
            if (state_ == AdState::Loading) state_ = AdState::Loaded;
            raise(loaded);
            break;
        case AdEvent::FailedToLoad:
            if (state_ == AdState::Loading) state_ = AdState::Failed;
            raise(failedToLoad, message);
            break;
        case AdEvent::Opening:
            if (interstitial) state_ = AdState::Showing;
            raise(opening);
            break;
        case AdEvent::Closed:
            if (interstitial && state_ == AdState::Showing) state_ = AdState::Idle;  // shown once
            raise(closed);
            break;
        case AdEvent::LeftApplication:
            raise(leftApplication);
            break;
    }
}

}  // namespace engine
