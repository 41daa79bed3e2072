#pragma once
// The advertising layer of the running engine: it numbers the adverts, hands their work to the
// provider (the house-advert provider unless one is set) and raises the events the provider
// posted, on the game thread, in the engine update step. It reads no game time, so it works
// under a time scale of 0. The advert ids are the game's settings; the layer knows none.
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/EngineModule.h"
#include "engine/ads/AdProvider.h"

namespace engine {

class Advert;

class Adverts : public EngineModule {
public:
    Adverts();
    ~Adverts() override;

    // The running engine's layer, or nullptr.
    static Adverts* Find();
    // Starts the layer with the game's app id.
    static void Initialize(std::string_view appId);

    // Replaces the provider. Adverts loading or showing under the old one go back to idle, and
    // events it posted and the layer has not raised yet are dropped.
    template <class P>
    P& UseProvider(std::unique_ptr<P> provider) {
        P& ref = *provider;
        SetProvider(std::move(provider));
        return ref;
    }
    void SetProvider(std::unique_ptr<AdProvider> provider);
    AdProvider& provider() { return *provider_; }

    void EngineUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    friend class Advert;
    AdId Attach(Advert& advert);
    void Detach(Advert& advert);
    void RaisePosted();

    AdEventQueue queue_;
    std::unique_ptr<AdProvider> provider_;
    std::unordered_map<AdId, Advert*> adverts_;
    AdId nextId_ = 1;
};

}  // namespace engine
