#pragma once
// A provider for tests: loads succeed, fail with a message, or stay loading, as set; the test
// finishes a pending load and plays the player's part (close, leave the app) when it likes.
// Everything it reports is raised by the advertising layer at the next engine update.
#include <set>
#include <string>
#include <vector>

#include "engine/ads/AdProvider.h"

namespace engine {

enum class AdOutcome { Succeed, Fail, StayLoading };

class TestAdProvider : public AdProvider {
public:
    // For loads from now on.
    AdOutcome outcome = AdOutcome::Succeed;
    std::string failMessage = "No fill";

    // What was asked of it: "Initialize <app id>", "Load <ad-unit id>", "Show <id>", "Destroy <id>".
    std::vector<std::string> calls;

    void Initialize(std::string_view appId) override;
    void Load(const AdLoadRequest& request) override;
    void Show(AdId id) override;
    void Destroy(AdId id) override;

    // A load that stayed loading ends now.
    void Succeed(AdId id);
    void Fail(AdId id, std::string message);
    // The player closes the showing advert, or taps it and leaves the app.
    void Close(AdId id);
    void LeaveApplication(AdId id);

    bool loading(AdId id) const { return loading_.count(id) > 0; }
    bool showing(AdId id) const { return showing_.count(id) > 0; }

private:
    std::set<AdId> loading_, showing_;
};

}  // namespace engine
