#include "ads/AdvertSdk.h"

namespace game {

namespace {
// Until a provider is set, adverts never load: the game runs on without them.
class SilentBanner final : public AdvertBanner {
public:
    void Load() override {}
    void Destroy() override {}
};
class SilentInterstitial final : public AdvertInterstitial {
public:
    void Load() override {}
    // Never loaded, so ShowInterstitial takes its logging branch instead of calling Show.
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}
};
class SilentSdk final : public AdvertSdk {
public:
    void Initialize(const std::string&) override {}
    std::unique_ptr<AdvertBanner> CreateBanner(const std::string&, AdSize, AdPosition) override {
        return std::make_unique<SilentBanner>();
    }
    std::unique_ptr<AdvertInterstitial> CreateInterstitial(const std::string&) override {
        return std::make_unique<SilentInterstitial>();
    }
};

std::unique_ptr<AdvertSdk>& Slot() {
    // Created on first use, so it is ready whichever caller comes first.
    static std::unique_ptr<AdvertSdk> sdk = std::make_unique<SilentSdk>();
    return sdk;
}
}  // namespace

AdvertSdk& AdvertSdk::Current() { return *Slot(); }

// Null brings the silent SDK back. The old SDK is destroyed here, so don't keep a reference from
// Current across this call.
void AdvertSdk::Set(std::unique_ptr<AdvertSdk> sdk) { Slot() = sdk ? std::move(sdk) : std::make_unique<SilentSdk>(); }

}  // namespace game
