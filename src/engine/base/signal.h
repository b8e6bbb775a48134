#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace vrillo {

/// Calls its subscribers in the order in which they connected; a subscription ends with its owner.
/// A subscriber removed during a call is not called any more, and one added hears the next call.
template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    void connect(Owner owner, Slot slot) {
        rewrite(nullptr).push_back(std::make_shared<Subscription>(Subscription{owner, std::move(slot)}));
    }

    /// Ends every subscription of that owner.
    void disconnect(Owner owner) { rewrite(&owner); }

    bool isConnected(Owner owner) const {
        if (!list_) return false;
        for (const auto& subscription : *list_) {
            if (subscription->owner == owner) return true;
        }
        return false;
    }

    void clear() {
        if (!list_) return;
        for (const auto& subscription : *list_) subscription->connected = false;
        list_.reset();
    }

    void operator()(Args... args) const {
        const auto list = list_;
        if (!list) return;
        for (const auto& subscription : *list) {
            if (subscription->connected && subscription->owner.alive()) subscription->slot(args...);
        }
    }

private:
    struct Subscription {
        Owner owner;
        Slot slot;
        bool connected = true;
    };
    using List = std::vector<std::shared_ptr<Subscription>>;

    /// Changes go to a fresh list, which leaves a call in progress undisturbed.
    List& rewrite(const Owner* leaving) {
        auto fresh = std::make_shared<List>();
        if (list_) {
            for (const auto& subscription : *list_) {
                if (leaving != nullptr && subscription->owner == *leaving) subscription->connected = false;
                if (subscription->connected && subscription->owner.alive()) fresh->push_back(subscription);
            }
        }
        list_ = std::move(fresh);
        return *list_;
    }

    std::shared_ptr<List> list_;
};

}  // namespace vrillo
