// A list of callbacks. A callback may add or remove callbacks while the event is being raised.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace thicket {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Subscription = int;

    Subscription Add(Callback callback) {
        _listeners.emplace_back(++_lastSubscription, std::move(callback));
        return _lastSubscription;
    }

    void Remove(Subscription subscription) {
        std::erase_if(_listeners, [subscription](const auto& entry) { return entry.first == subscription; });
    }

    void Clear() { _listeners.clear(); }

    // Reaches those who listen at this moment, in the order they were added.
    void Raise(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& entry : listeners) entry.second(args...);
    }

private:
    std::vector<std::pair<Subscription, Callback>> _listeners;
    Subscription _lastSubscription = 0;
};

}  // namespace thicket
