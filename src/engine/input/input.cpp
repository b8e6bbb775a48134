/*
 * Turns the events that the host queues into one steady picture of input per frame. InputQueue
 * functions collect touch events and presses, and Input::step moves them into the current state;
 * hover alone takes effect at once. Touches persist from frame to frame and change phase through
 * ageTouches and apply. Events that would give a touch a second begin or end in a frame are
 * carried over to the next step.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/screen.h"
#include "engine/base/state.h"

namespace vrillo {
namespace {

/// As fractions of the screen.
constexpr Vec2 JUMP_KEY_SPOT{0.5F, 0.25F};

/// The touches of the jump keys have negative ids.
bool isKey(const Touch& touch) {
    return touch.id < 0;
}

// Gathered in `queued` between steps and shown as `current` for one frame. Wheel notches add up,
// while the flags only record that something happened.
struct Presses {
    float wheel = 0;
    bool back = false;
    bool anyKey = false;
};

struct InputState {
    std::vector<Touch> events;
    /// The events that had to wait for the next frame; a field only to keep its memory.
    std::vector<Touch> postponed;
    std::vector<Touch> touches;
    // The touches without the jump keys, rebuilt by each step. Blocking does not empty this list.
    std::vector<Touch> pointers;
    std::optional<Vec2> hover;
    Presses queued;
    Presses current;
    std::vector<Owner> blockers;

    // Step drops dead owners, so a block ends with the first step after its last owner has died.
    bool blocked() const { return !blockers.empty(); }

    // Ended touches stay visible for one frame and go here. The rest become Stationary with a
    // delta of 0, ready for this frame's events.
    void ageTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.over(); });
        for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    }

    /// False when that touch has already begun or ended in this frame.
    bool apply(const Touch& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            // A move or an end without a known touch is dropped; true means that the event is used
            // up and need not wait.
            if (event.phase != TouchPhase::Began) return true;
            touches.push_back(event);
            current.anyKey = true;
            return true;
        }
        // A touch that began in this frame takes not even a move until the next one, so its Began
        // phase is not overwritten.
        if (touch->phase == TouchPhase::Began || touch->over()) return false;
        if (event.phase == TouchPhase::Began) return true;
        touch->phase = event.phase;
        // Cancel events carry no position of their own, so the touch keeps its last one.
        if (event.phase == TouchPhase::Cancelled) return true;
        // Several moves in one frame add up: from x = 10 to 14 and then to 20, the delta is 4 + 6
        // = 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        return true;
    }
};

InputState& input() {
    return state<InputState>();
}

}  // namespace

std::span<const Touch> Input::touches() {
    return input().blocked() ? std::span<const Touch>() : input().touches;
}

std::span<const Touch> Input::pointers() {
    return input().pointers;
}

std::optional<Vec2> Input::hover() {
    return input().hover;
}

float Input::wheel() {
    return input().current.wheel;
}

bool Input::backPressed() {
    return input().current.back && !input().blocked();
}

bool Input::anyKeyPressed() {
    return input().current.anyKey && !input().blocked();
}

void Input::blockAllButPointers(Owner owner) {
    input().blockers.push_back(owner);
}

void Input::step() {
    InputState& in = input();
    std::erase_if(in.blockers, [](Owner owner) { return !owner.alive(); });
    // Must come before the events are applied, since a touch that begins sets anyKey in `current`.
    in.current = std::exchange(in.queued, {});
    in.ageTouches();

    in.postponed.clear();
    for (const Touch& event : in.events) {
        // Once one event of a touch waits, its later ones wait too, which keeps their order. For a
        // tap queued as down and up, this step applies the down and postpones the up; the next
        // step applies the up, and the one after removes the touch.
        const bool behindAnother = std::ranges::find(in.postponed, event.id, &Touch::id) != in.postponed.end();
        if (behindAnother || !in.apply(event)) in.postponed.push_back(event);
    }
    in.events.swap(in.postponed);

    in.pointers.clear();
    std::ranges::remove_copy_if(in.touches, std::back_inserter(in.pointers), isKey);
}

void InputQueue::touchDown(int id, Vec2 position) {
    input().events.push_back({id, TouchPhase::Began, position});
}

void InputQueue::touchMove(int id, Vec2 position) {
    input().events.push_back({id, TouchPhase::Moved, position});
}

void InputQueue::touchUp(int id, Vec2 position) {
    input().events.push_back({id, TouchPhase::Ended, position});
}

void InputQueue::jumpKey(int key, bool down) {
    // Key 0 gets id -1 and key 1 gets id -2, so the ids stay clear of touches numbered from 0.
    input().events.push_back({-1 - key, down ? TouchPhase::Began : TouchPhase::Ended, JUMP_KEY_SPOT * Screen::size()});
}

void InputQueue::cancelTouches() {
    // A touch still waiting to begin is forgotten here and never appears; those already known get
    // a cancel event for the next step.
    input().events.clear();
    for (const Touch& touch : input().touches) input().events.push_back({touch.id, TouchPhase::Cancelled});
}

void InputQueue::hover(std::optional<Vec2> position) {
    input().hover = position;
}

void InputQueue::wheel(float notches) {
    input().queued.wheel += notches;
}

void InputQueue::back() {
    input().queued.back = true;
    otherKey();
}

void InputQueue::otherKey() {
    input().queued.anyKey = true;
}

}  // namespace vrillo
