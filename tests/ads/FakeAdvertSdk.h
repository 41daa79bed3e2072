#pragma once
// An advertising SDK for tests: records what the glue asked for and raises events on demand.
#include <string>
#include <vector>

#include "ads/AdvertSdk.h"

namespace ads_testing {

using namespace game;

// Every call on the fake SDK and its objects, in order ("banner 1 Load", "interstitial 2 Destroy").
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class FakeBanner final : public AdvertBanner {
public:
    explicit FakeBanner(int n) : n_(n) {}
    void Load() override { Calls().push_back("banner " + std::to_string(n_) + " Load"); }
    void Destroy() override { Calls().push_back("banner " + std::to_string(n_) + " Destroy"); }

private:
    int n_;
};

class FakeInterstitial final : public AdvertInterstitial {
public:
    explicit FakeInterstitial(int n) : n_(n) {}
    void Load() override { Calls().push_back(name() + " Load"); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { Calls().push_back(name() + " Show"); }
    void Destroy() override { Calls().push_back(name() + " Destroy"); }
    bool loaded = false;

private:
    std::string name() const { return "interstitial " + std::to_string(n_); }
    int n_;
};

class FakeAdvertSdk final : public AdvertSdk {
public:
    void Initialize(const std::string& appId) override { Calls().push_back("Initialize " + appId); }
    std::unique_ptr<AdvertBanner> CreateBanner(const std::string& unit, AdSize size, AdPosition position) override {
        ++banners_;
        Calls().push_back("CreateBanner " + unit + " " + std::to_string(size.width) + "x" +
                          std::to_string(size.height) + (position == AdPosition::TopLeft ? " top-left" : " elsewhere"));
        return std::make_unique<FakeBanner>(banners_);
    }
    std::unique_ptr<AdvertInterstitial> CreateInterstitial(const std::string& unit) override {
        ++interstitials_;
        Calls().push_back("CreateInterstitial " + unit);
        return std::make_unique<FakeInterstitial>(interstitials_);
    }

    // Puts a fresh fake in place and forgets the glue's adverts of an earlier test.
    static void Install();

private:
    int banners_ = 0, interstitials_ = 0;
};

}  // namespace ads_testing
