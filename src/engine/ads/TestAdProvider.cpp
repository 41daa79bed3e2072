/*
 * Records each Initialize, Load, Show and Destroy as text in calls and posts ad events without a
 * real ad network. The outcome setting decides how Load answers. A load left pending waits in
 * loading_ until Succeed or Fail settles it, and Close and LeaveApplication post only for ids that
 * Show put in showing_.
 */
#include "engine/ads/TestAdProvider.h"

namespace engine {

void TestAdProvider::Initialize(std::string_view appId) { calls.push_back("Initialize " + std::string(appId)); }

void TestAdProvider::Load(const AdLoadRequest& request) {
    calls.push_back("Load " + request.adUnitId);
    showing_.erase(request.id);
    switch (outcome) {
        case AdOutcome::Succeed: Post(request.id, AdEvent::Loaded); break;
        case AdOutcome::Fail: Post(request.id, AdEvent::FailedToLoad, failMessage); break;
        case AdOutcome::StayLoading: loading_.insert(request.id); break;
    }
}

void TestAdProvider::Show(AdId id) {
    calls.push_back("Show " + std::to_string(id));
    showing_.insert(id);
    Post(id, AdEvent::Opening);
}

void TestAdProvider::Destroy(AdId id) {
    calls.push_back("Destroy " + std::to_string(id));
    loading_.erase(id);
    showing_.erase(id);
}

void TestAdProvider::Succeed(AdId id) {
    // erase returns how many ids it removed, so a second call for the same load posts nothing.
    if (loading_.erase(id)) Post(id, AdEvent::Loaded);
}

void TestAdProvider::Fail(AdId id, std::string message) {
    if (loading_.erase(id)) Post(id, AdEvent::FailedToLoad, std::move(message));
}

void TestAdProvider::Close(AdId id) {
    if (showing_.erase(id)) Post(id, AdEvent::Closed);
}

void TestAdProvider::LeaveApplication(AdId id) {
    if (showing_.count(id)) Post(id, AdEvent::LeftApplication);
}

}  // namespace engine
