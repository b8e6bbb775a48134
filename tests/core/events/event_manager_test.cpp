/*
 * Subscribes small listeners to the event bus and reads the order of deliveries from one shared
 * string. Each delivery adds the listener's name and the combo or event name, so "a1b1" means that
 * a and then b heard combo 1.
 */
#include "core/events/event_manager.h"

#include <stdexcept>
#include <string>

#include "support/engine_test.h"

namespace vrillo {
namespace {

struct Listener : Tracked, EventListener<ComboGainEvent>, EventListener<GameEvent> {
    Listener(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}

    void OnEvent(const ComboGainEvent& event) override {
        heard += name + std::to_string(event.combo);
        callIfSet(reaction);
    }
    void OnEvent(const GameEvent& event) override { heard += name + std::string(event.EventName); }

    void join() { EventRegister::StartEventListener<ComboGainEvent>(this); }
    void leave() { EventRegister::StopEventListener<ComboGainEvent>(this); }

    std::string name;
    std::string& heard;
    Action reaction;
};

class EventBus : public EngineTest {
protected:
    // Empties the record, so each call gives just its own deliveries. When the event throws, the
    // exchange is not reached and the text stays in heard.
    std::string raise(int combo) {
        EventManager::TriggerEvent(ComboGainEvent{combo});
        return std::exchange(heard, {});
    }

    std::string heard;
    Listener a{"a", heard};
    Listener b{"b", heard};
    Listener c{"c", heard};
};

TEST_F(EventBus, DeliversOnceEachInSubscriptionOrder) {
    // Leaving without having joined does no harm.
    a.leave();
    EXPECT_EQ(raise(0), "");
    for (Listener* listener : {&a, &b, &c, &a}) listener->join();
    EXPECT_EQ(raise(1), "a1b1c1");

    // Joining again puts b at the end, behind c.
    b.leave();
    EXPECT_FALSE(EventManager::SubscriptionExists<ComboGainEvent>(&b));
    b.join();
    // This listener is destroyed at the end of the statement without leaving, and must not be
    // called.
    Listener("gone", heard).join();
    EXPECT_EQ(raise(2), "a2c2b2");
}

TEST_F(EventBus, ListenersMayComeAndGoDuringADelivery) {
    a.join();
    b.join();
    // Changes count at once for those who leave and from the next event for those who join: b
    // misses combo 1, and c first hears combo 2.
    a.reaction = [this] {
        a.leave();
        b.leave();
        c.join();
    };
    EXPECT_EQ(raise(1), "a1");
    EXPECT_EQ(raise(2), "c2");
}

TEST_F(EventBus, ANestedEventFinishesFirstAndAnExceptionReachesThePublisher) {
    a.join();
    b.join();
    EventRegister::StartEventListener<GameEvent>(&b);
    // The inner event reaches b before the outer one does, hence "bGameOver" ahead of "b1".
    a.reaction = [] { EventManager::TriggerEvent(GameEvent{GameEvent::EVENT_GAMEOVER}); };
    EXPECT_EQ(raise(1), "a1bGameOverb1");

    a.reaction = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(raise(2), std::runtime_error);
    EXPECT_EQ(heard, "a2");
}

}  // namespace
}  // namespace vrillo
