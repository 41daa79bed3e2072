/*
 * Serves the game's own cards as adverts, with no network involved. Load queues a request with a
 * due time, and Update turns due requests into a banner strip or a ready card and posts Loaded.
 * Show turns a ready card into a modal dialog, whose button posts Closed. The maps share the
 * advert id as key, and Destroy clears that id from all of them. Results are reported through
 * posted events, not by calling the advert directly.
 */
#include "engine/ads/HouseAdProvider.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/BannerView.h"
#include "engine/ui/ModalDialog.h"

namespace engine {

namespace {
// The line across a card's top: plainly an advert, what it came over, and the way out.
std::string CardHeader(const std::string& cameOver) {
    const std::string close = std::string(HouseAdProvider::kCloseLabel) + " or Esc";
    if (cameOver.empty()) return "Advert - " + close + " to go on";
    return "Advert - " + cameOver + " - " + close + " to see the result";
}
}  // namespace

HouseAdProvider::HouseAdProvider(HouseAdDesc desc) : desc_(std::move(desc)) {}
HouseAdProvider::~HouseAdProvider() = default;

// Returns null when no layer runs or when another kind of provider is installed.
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
        // The small margin lets a request due right now pass despite rounding.
        if (it->second.due > realtime + 1e-9) {
            ++it;
            continue;
        }
        const AdLoadRequest& r = it->second.request;
        if (r.format == AdFormat::Banner) {
            Card next = desc_.pick ? CardAt(desc_.pick()) : NextCard();
            banners_[r.id] = {BannerView::Place(r.size, r.position), std::move(next.text), std::move(next.picture)};
        } else
            ready_[r.id] = NextCard();
        Post(r.id, AdEvent::Loaded);
        // Erased last, because r refers into this entry.
        it = pending_.erase(it);
    }
    // Runs after the loads, so a strip made in this update already carries the current offer.
    FollowBannerOffer();
}

void HouseAdProvider::FollowBannerOffer() {
    if (!desc_.banner || banners_.empty()) return;
    const HouseAdDesc::BannerOffer offer = desc_.banner();
    Card card = CardAt(offer.card);
    // The offer's words replace only the text; the picture still comes from the card.
    if (!offer.words.empty()) card.text = offer.words;
    for (auto& [id, strip] : banners_) {
        strip.text = card.text;
        strip.picture = card.picture;
    }
}

void HouseAdProvider::Show(AdId id) {
    auto found = ready_.find(id);
    if (found == ready_.end()) return;
    // Chosen again at show time, so the card fits the moment it appears rather than the moment it
    // loaded.
    if (desc_.pick) found->second = CardAt(desc_.pick());
    auto card = std::make_unique<ModalDialog>(ModalDialogDesc{
        .title = found->second.text,
        .message = "Play it now in the game",
        .buttons = {kCloseLabel},
        .style = ModalStyle::FullScreenCard,
        .cancelButton = 0,  // Escape closes it too
    });
    cardPictures_[id] = found->second.picture;
    cardHeaders_[id] = CardHeader(desc_.cameOver ? desc_.cameOver() : std::string());
    // The picture and text must be copied out before this, as found is invalid afterwards.
    ready_.erase(found);
    // Only posts the event; the dialog stays in cards_, so it is not destroyed inside its own
    // callback. card() hides it by checking showing().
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
    cardHeaders_.erase(id);
}

const ModalDialog* HouseAdProvider::card(AdId id) const {
    auto found = cards_.find(id);
    return found != cards_.end() && found->second->showing() ? found->second.get() : nullptr;
}

// Matches the dialog by address to find its advert id, then looks that id up in the given map. The
// pointer is valid only until the entry is erased.
const std::string* HouseAdProvider::ShownCardField(const ModalDialog& dialog, const std::map<AdId, std::string>& field) const {
    for (const auto& [id, card] : cards_)
        if (card.get() == &dialog) {
            auto value = field.find(id);
            return value != field.end() ? &value->second : nullptr;
        }
    return nullptr;
}

std::string HouseAdProvider::pictureOf(const ModalDialog& dialog) const {
    const std::string* picture = ShownCardField(dialog, cardPictures_);
    return picture ? *picture : std::string();
}

std::string HouseAdProvider::headerOf(const ModalDialog& dialog) const {
    const std::string* header = ShownCardField(dialog, cardHeaders_);
    return header ? *header : std::string();
}

HouseAdProvider::Card HouseAdProvider::NextCard() {
    std::vector<std::string> names = desc_.cards;
    // Without configured cards, the scenes in build order supply the names.
    if (names.empty())
        for (const auto& scene : Engine::Get().buildOrder()) names.push_back(scene.name);
    if (names.empty()) return {"Play the next level", ""};
    // Wraps round: three cards give 0, 1, 2, 0.
    const std::size_t at = nextCard_++ % names.size();
    // The picture list may be shorter than the names; the rest get no picture.
    return {names[at], at < desc_.pictures.size() ? desc_.pictures[at] : std::string()};
}

// A picked card past the end of the list shows the last one.
HouseAdProvider::Card HouseAdProvider::CardAt(std::size_t at) const {
    if (desc_.cards.empty()) return {"Play the next level", ""};
    // With three cards, 7 becomes 2. The empty check must come first, since size() - 1 would wrap
    // to a huge index.
    at = std::min(at, desc_.cards.size() - 1);
    return {desc_.cards[at], at < desc_.pictures.size() ? desc_.pictures[at] : std::string()};
}

}  // namespace engine
