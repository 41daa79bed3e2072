#pragma once
// One advert event: handlers subscribe with `+=` and run in the order they subscribed.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class AdSignal {
public:
    using Handler = std::function<void(Args...)>;

    AdSignal& operator+=(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
        return *this;
    }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }
    const std::vector<Handler>& handlers() const { return handlers_; }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
