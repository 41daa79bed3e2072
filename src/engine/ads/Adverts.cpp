/*
 * Runs the advertising layer as an engine module: it lists live adverts by id, owns the provider
 * and delivers its events. On each engine update the provider runs first and the queue is raised
 * after it, so events posted during that update reach their adverts in the same pass. Adverts are
 * not owned here; they attach and detach themselves.
 */
#include "engine/ads/Adverts.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/ads/Advert.h"
#include "engine/ads/HouseAdProvider.h"

namespace engine {

Adverts::Adverts() { SetProvider(std::make_unique<HouseAdProvider>()); }

Adverts::~Adverts() {
    // Detach leaves adverts_ untouched, which keeps this loop's iterator valid.
    for (auto& [id, advert] : adverts_) advert->Detach();
    adverts_.clear();
}

Adverts* Adverts::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindModule<Adverts>() : nullptr;
}

void Adverts::Initialize(std::string_view appId) {
    Adverts* layer = Find();
    if (!layer) {
        Debug::LogError("Adverts: no advertising layer is running");
        return;
    }
    if (appId.empty()) Debug::LogWarning("Adverts: started with an empty app id");
    layer->provider_->Initialize(appId);
}

void Adverts::SetProvider(std::unique_ptr<AdProvider> provider) {
    if (!provider) provider = std::make_unique<HouseAdProvider>();
    // The old provider is cut off before the queue is cleared, so it can add nothing while being
    // destroyed. Adverts caught loading or showing go back to Idle, as its answers will no longer
    // arrive.
    if (provider_) provider_->queue_ = nullptr;
    queue_.Clear();
    for (auto& [id, advert] : adverts_)
        if (advert->state() == AdState::Loading || advert->state() == AdState::Showing) advert->SetState(AdState::Idle);
    provider_ = std::move(provider);
    provider_->queue_ = &queue_;
}

AdId Adverts::Attach(Advert& advert) {
    const AdId id = nextId_++;
    adverts_[id] = &advert;
    return id;
}

void Adverts::Detach(Advert& advert) { adverts_.erase(advert.id()); }

void Adverts::EngineUpdate(float, float) {
    provider_->Update(Engine::Get().realtimeSinceStartup());
    RaisePosted();
}

void Adverts::RaisePosted() {
    // Drain takes the whole batch first, so events posted by a handler wait for the next update.
    for (const PostedAdEvent& posted : queue_.Drain()) {
        // A destroyed advert is no longer listed: what was queued for it is dropped.
        auto found = adverts_.find(posted.id);
        if (found != adverts_.end()) found->second->Receive(posted.event, posted.message);
    }
}

REGISTER_ENGINE_MODULE(Adverts, ModuleRank::EngineUi)

}  // namespace engine
