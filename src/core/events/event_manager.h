#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "core/events/game_events.h"
#include "engine/base/signal.h"
#include "engine/base/state.h"
#include "engine/platform/trace.h"

namespace vrillo {

/// A subscriber implements this once for each type of event that it hears.
template <class Event>
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void OnEvent(const Event& event) = 0;
};

/// The bus, keyed by the event's type. An event reaches its subscribers at once, in the order in which they subscribed.
/// One that leaves during a delivery is not called any more, and one that joins hears the next event.
class EventManager {
public:
    /// An owner is held once for each type, and no longer than it lives.
    template <class Event>
    static void AddListener(Owner owner, std::function<void(const Event&)> handler) {
        if (!SubscriptionExists<Event>(owner)) subscribers<Event>().connect(owner, std::move(handler));
    }

    template <class Event, std::derived_from<EventListener<Event>> Listener>
    static void AddListener(Listener* listener) {
        EventListener<Event>* receiver = listener;
        AddListener<Event>(listener, [receiver](const Event& event) { receiver->OnEvent(event); });
    }

    template <class Event>
    static void RemoveListener(Owner listener) {
        subscribers<Event>().disconnect(listener);
    }

    template <class Event>
    static bool SubscriptionExists(Owner receiver) {
        return subscribers<Event>().isConnected(receiver);
    }

    /// An exception from a handler ends the delivery and reaches the caller.
    template <class Event>
    static void TriggerEvent(const Event& newEvent) {
        if constexpr (std::same_as<Event, GameEvent>) Trace::gameEvent(newEvent.EventName);
        subscribers<Event>()(newEvent);
    }

private:
    template <class Event>
    struct Subscribers : Signal<const Event&> {};

    template <class Event>
    static Signal<const Event&>& subscribers() {
        return state<Subscribers<Event>>();
    }
};

/// For a component's `onEnable` and `onDisable`.
namespace EventRegister {

template <class Event, class Listener>
void StartEventListener(Listener* caller) {
    EventManager::AddListener<Event>(caller);
}

template <class Event>
void StopEventListener(Owner caller) {
    EventManager::RemoveListener<Event>(caller);
}

}  // namespace EventRegister

}  // namespace vrillo
