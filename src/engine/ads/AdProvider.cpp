/*
 * Carries advert events from a provider to the code that drains them, under a mutex. Drain empties
 * the queue, so handlers can run afterwards without holding the lock.
 */
#include "engine/ads/AdProvider.h"

#include <utility>

namespace engine {

void AdEventQueue::Post(PostedAdEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

std::vector<PostedAdEvent> AdEventQueue::Drain() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

void AdEventQueue::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

void AdProvider::Post(AdId id, AdEvent event, std::string message) {
    if (queue_) queue_->Post({id, event, std::move(message)});
}

}  // namespace engine
