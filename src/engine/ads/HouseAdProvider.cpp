#include "engine/ads/HouseAdProvider.h"

#include "engine/Engine.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/BannerView.h"
#include "engine/ui/ModalDialog.h"

namespace engine {

HouseAdProvider::HouseAdProvider(HouseAdDesc desc) : desc_(std::move(desc)) {}
HouseAdProvider::~HouseAdProvider() = default;

const HouseAdProvider* HouseAdProvider::Find() {
    Adverts* layer = Adverts::Find();
    return layer ? dynamic_cast<const HouseAdProvider*>(&layer->provider()) : nullptr;
}

void HouseAdProvider::Load(const AdLoadRequest& request) {
    Destroy(request.id);  // a new load replaces whatever the advert held
    if (request.adUnitId.empty()) {
        Post(request.id, AdEvent::FailedToLoad, "No ad-unit id was given");
        return;
    }
    pending_[request.id] = {request, Engine::Get().realtimeSinceStartup() + desc_.loadDelay};
}

void HouseAdProvider::Update(double realtime) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->second.due > realtime + 1e-9) {
            ++it;
            continue;
        }
        const AdLoadRequest& r = it->second.request;
        if (r.format == AdFormat::Banner) {
            Card next = NextCard();
            banners_[r.id] = {BannerView::Place(r.size, r.position), std::move(next.text), std::move(next.picture)};
        } else
            ready_[r.id] = NextCard();
        Post(r.id, AdEvent::Loaded);
        it = pending_.erase(it);
    }
}

void HouseAdProvider::Show(AdId id) {
    auto found = ready_.find(id);
    if (found == ready_.end()) return;
    auto card = std::make_unique<ModalDialog>(ModalDialogDesc{
        .title = found->second.text,
        .message = "Play it now in the game",
        .buttons = {kCloseLabel},
        .style = ModalStyle::FullScreenCard,
        .cancelButton = 0,  // Escape closes it too
    });
    cardPictures_[id] = found->second.picture;
    ready_.erase(found);
    card->onChosen = [this, id](int) { Post(id, AdEvent::Closed); };
    card->Show();
    cards_[id] = std::move(card);
    Post(id, AdEvent::Opening);
}

void HouseAdProvider::Destroy(AdId id) {
    pending_.erase(id);
    banners_.erase(id);
    ready_.erase(id);
    cards_.erase(id);
    cardPictures_.erase(id);
}

const ModalDialog* HouseAdProvider::card(AdId id) const {
    auto found = cards_.find(id);
    return found != cards_.end() && found->second->showing() ? found->second.get() : nullptr;
}

std::string HouseAdProvider::pictureOf(const ModalDialog& dialog) const {
    for (const auto& [id, card] : cards_)
        if (card.get() == &dialog) {
            auto picture = cardPictures_.find(id);
            return picture != cardPictures_.end() ? picture->second : std::string();
        }
    return {};
}

HouseAdProvider::Card HouseAdProvider::NextCard() {
    std::vector<std::string> names = desc_.cards;
    if (names.empty())
        for (const auto& scene : Engine::Get().buildOrder()) names.push_back(scene.name);
    if (names.empty()) return {"Play the next level", ""};
    const std::size_t at = nextCard_++ % names.size();
    return {names[at], at < desc_.pictures.size() ? desc_.pictures[at] : std::string()};
}

}  // namespace engine
