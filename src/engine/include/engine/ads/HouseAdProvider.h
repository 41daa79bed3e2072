#pragma once
// The project's own adverts: cards for the game's own levels. A load completes after a short real
// delay (a load with no ad-unit id fails). A loaded banner is a strip with a card's text; a shown
// interstitial is a full-screen card with a close button, a modal that swallows the pointer until
// the player closes it with that button or Escape (opening, then closed). House adverts link
// nowhere outside the game, so they never raise left-application.
//
// Drawing: Find() gives the running provider; banners() are the strips to draw (rect and text, in
// reference units). A card is a modal dialog of the FullScreenCard style, drawn with the other
// dialogs from ModalLayer::showing(): its panel() is the whole screen, title() the card's text,
// message() the line under it and buttons()[0] the close button (label kCloseLabel, and its rect);
// pictureOf() names the picture a card shows and headerOf() the line across its top, which says it
// is an advert, what it came over and how to close it. A strip's picture stands at its left end.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdProvider.h"
#include "engine/ui/UiRect.h"

namespace engine {

class ModalDialog;

struct HouseAdDesc {
    double loadDelay = 0.5;  // real seconds
    // The texts of the cards, taken in turn; the game passes its levels' titles. When empty, the
    // build order's scene names serve.
    std::vector<std::string> cards;
    // The picture (assets/pictures/<name>.png) each card shows, by the card's place in `cards`;
    // a card past the end of this list shows none.
    std::vector<std::string> pictures;
    // The card a banner shows as it loads and an interstitial as it is shown (so it offers what
    // the player can take up then), by its place in `cards`. Unset: the cards in turn.
    std::function<std::size_t()> pick;
    // What a shown card comes over ("Level failed"), asked as it is shown; "" or unset for nothing.
    std::function<std::string()> cameOver;
    // What a loaded banner shows, asked again each frame so it follows the player's progress: the
    // card's place in `cards`, and words standing in for the card's text ("" for the text itself).
    // Unset: the card it loaded with.
    struct BannerOffer {
        std::size_t card = 0;
        std::string words;
    };
    std::function<BannerOffer()> banner;
};

class HouseAdProvider : public AdProvider {
public:
    explicit HouseAdProvider(HouseAdDesc desc = {});
    ~HouseAdProvider() override;

    // The running engine's provider, or nullptr when no engine runs or another provider is set.
    static const HouseAdProvider* Find();

    void Load(const AdLoadRequest& request) override;
    void Show(AdId id) override;
    void Destroy(AdId id) override;
    void Update(double realtime) override;

    struct Strip {
        UiRect rect;
        std::string text;
        std::string picture;  // "" for none
    };
    // What the renderer draws: the loaded banners, and an interstitial's card while it shows.
    const std::map<AdId, Strip>& banners() const { return banners_; }
    const ModalDialog* card(AdId id) const;
    // The picture of a showing full-screen card, or "" (for any other dialog too).
    std::string pictureOf(const ModalDialog& dialog) const;
    // The line across the top of a showing full-screen card, or "".
    std::string headerOf(const ModalDialog& dialog) const;

    static constexpr const char* kCloseLabel = "Close";

private:
    struct Pending {
        AdLoadRequest request;
        double due;
    };
    struct Card {
        std::string text, picture;
    };
    Card NextCard();
    Card CardAt(std::size_t at) const;
    void FollowBannerOffer();
    const std::string* ShownCardField(const ModalDialog& dialog, const std::map<AdId, std::string>& field) const;

    HouseAdDesc desc_;
    std::size_t nextCard_ = 0;
    std::map<AdId, Pending> pending_;
    std::map<AdId, Strip> banners_;
    std::map<AdId, Card> ready_;  // loaded interstitials and their cards
    std::map<AdId, std::unique_ptr<ModalDialog>> cards_;
    std::map<AdId, std::string> cardPictures_;  // by the shown card's id
    std::map<AdId, std::string> cardHeaders_;
};

}  // namespace engine
