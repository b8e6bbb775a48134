/*
 * Turns touches and mouse movement into calls on PointerHandler components. A press lives in the
 * shared PointerState from beginPress to endPress, and movePress may turn it into a drag on the
 * way. Most events climb from the object hit until a handler takes them, while hover and selection
 * are kept as state and send calls only when they change. The mouse is followed only while there
 * is no press.
 */
#include "engine/ui/pointer.h"

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/screen.h"
#include "engine/base/state.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"

namespace vrillo {
namespace {

/// In canvas units. A press that moves less is still a tap.
constexpr float DRAG_THRESHOLD = 18;

// `pressed` took the pointer-down and is owed one pointer-up; `dragged` took the drag and gets all
// later moves. Either may be empty.
struct Press {
    int id = 0;
    PointerEvent event;
    Object pressed;
    Object dragged;
    bool dragOffered = false;
    bool mayClick = true;
};

/// One finger works the UI at a time, so that two cannot press two buttons at once.
struct PointerState {
    std::optional<Press> press;
    Object hovered;
    Object selected;
};

using PointerCall = void (PointerHandler::*)(const PointerEvent&);

// Does nothing for an empty object, so callers can pass on `pressed` or `dragged` without a test.
template <class Visit>
void forEachHandler(Object object, Visit visit) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        auto* handler = component->isRunning() ? dynamic_cast<PointerHandler*>(component) : nullptr;
        if (handler != nullptr) runContained([&] { visit(*handler); });
    }
}

/// True when one of the object's handlers took the event.
bool send(Object object, PointerCall call, const PointerEvent& event) {
    bool taken = false;
    forEachHandler(object, [&](PointerHandler& handler) {
        // The handlers share one event, so the mark left by the one before has to be cleared. Each
        // handler on the object is called, even after another took the event.
        event.passed = false;
        (handler.*call)(event);
        taken = taken || !event.passed;
    });
    return taken;
}

/// The first object, from this one upwards, that takes what is offered.
template <class Offer>
Object bubble(Object object, Offer offer) {
    // Only the starting object is tested for being interactable. When nobody takes the offer, the
    // climb ends past the root with an empty object.
    if (!object || !isInteractable(object)) return {};
    while (object && !offer(object)) object = object->parent();
    return object;
}

Object bubble(Object object, PointerCall call, const PointerEvent& event) {
    return bubble(object, [&](Object candidate) { return send(candidate, call, event); });
}

Object commonAncestor(Object one, Object other) {
    if (!other) return {};
    while (one && !other->isWithin(one)) one = one->parent();
    return one;
}

// Objects that hold both the old and the new hit hear nothing: going from one button to another in
// a panel sends exit and enter to the buttons, not to the panel.
void setHovered(Object hit, const PointerEvent& event) {
    if (hit && !isInteractable(hit)) hit = {};
    const Object left = std::exchange(state<PointerState>().hovered, hit);
    const Object kept = commonAncestor(left, hit);
    for (Object o = left; o && o != kept; o = o->parent()) send(o, &PointerHandler::onPointerExit, event);
    for (Object o = hit; o && o != kept; o = o->parent()) send(o, &PointerHandler::onPointerEnter, event);
}

void select(Object object) {
    // Stored before the calls, so handlers already see the new selection.
    const Object before = std::exchange(state<PointerState>().selected, object);
    if (before == object) return;
    forEachHandler(before, [](PointerHandler& handler) { handler.onDeselect(); });
    forEachHandler(object, [](PointerHandler& handler) { handler.onSelect(); });
}

bool isIntercepted(Object hit) {
    bool intercepted = false;
    bubble(hit, [&intercepted](Object object) {
        // The offer below is always refused, so the climb goes on to the root, and the call stands
        // before the `||` so that each handler is asked even after one said yes.
        forEachHandler(object,
                       [&](PointerHandler& handler) { intercepted = handler.interceptsPress() || intercepted; });
        return false;
    });
    return intercepted;
}

void offerDrag(Press& press) {
    // Set before anyone answers: a press is offered as a drag once, whether or not it is taken.
    press.dragOffered = true;
    PointerEvent start = press.event;
    // Covers the whole way since the press, so the dragged object does not lag by the threshold:
    // pressed at x 100 and now at 130 gives 30.
    start.delta = start.position - start.pressPosition;
    press.dragged = bubble(start.target, [&start](Object object) {
        const bool began = send(object, &PointerHandler::onBeginDrag, start);
        // onDrag is sent first and `began` tested after, so that the first movement is delivered
        // even when onBeginDrag took the drag.
        return send(object, &PointerHandler::onDrag, start) || began;
    });
    if (!press.dragged) return;
    press.mayClick = false;
    // Whoever had the press loses it to the drag. Emptying `pressed` keeps endPress from sending a
    // second pointer-up.
    if (press.pressed != press.dragged) send(std::exchange(press.pressed, {}), &PointerHandler::onPointerUp, start);
}

Press* pressOf(int id) {
    auto& press = state<PointerState>().press;
    return press && press->id == id ? &*press : nullptr;
}

void beginPress(int id, Vec2 position) {
    auto& current = state<PointerState>().press;
    // Another finger is ignored while the first rests on something; a press that hit nothing gives
    // way to it.
    if (current && current->id != id && current->event.target) return;
    const Object hit = hitTest(position);
    Press& press = current.emplace();
    press.id = id;
    press.event = {.position = position, .pressPosition = position, .target = hit};
    setHovered(hit, press.event);
    // An intercepted press gets no pointer-down and no click, but keeps its target, from which a
    // drag can still be offered.
    press.mayClick = !isIntercepted(hit);
    if (press.mayClick) press.pressed = bubble(hit, &PointerHandler::onPointerDown, press.event);
    // When nobody took the press, `pressed` is empty and the old selection is dropped.
    select(press.pressed);
}

void movePress(int id, Vec2 position) {
    Press* press = pressOf(id);
    if (press == nullptr || position == press->event.position) return;
    PointerEvent& event = press->event;
    event.delta = position - std::exchange(event.position, position);
    if (press->dragged) {
        send(press->dragged, &PointerHandler::onDrag, event);
        return;
    }
    // Measured in canvas units, so at 2 pixels to a unit a drag starts after 36 pixels.
    const float travelled = glm::distance(position, event.pressPosition) / Screen::pixelsPerUnit();
    if (!press->dragOffered && travelled >= DRAG_THRESHOLD) offerDrag(*press);
    setHovered(press->dragged ? press->dragged : hitTest(position), event);
}

void endPress(int id, Vec2 position, bool cancelled) {
    if (pressOf(id) == nullptr) return;
    // The last movement is handled first, as it may itself start a drag and so rule out the click.
    movePress(id, position);
    // A copy, because the reset below destroys the original while the calls after it still need
    // its fields.
    const Press press = *pressOf(id);
    state<PointerState>().press.reset();

    // Press and release may hit different parts of one button, such as its label and its icon; the
    // click then starts from the nearest object that holds both.
    const Object clicked =
        press.mayClick && !cancelled ? commonAncestor(press.event.target, hitTest(position)) : Object();
    send(press.pressed, &PointerHandler::onPointerUp, press.event);
    // A press that slid off its button is no click on what lies behind that either.
    if (clicked && (!press.pressed || clicked->isWithin(press.pressed))) {
        bubble(clicked, &PointerHandler::onPointerClick, press.event);
    }
    // Sent for a cancelled press too, like the pointer-up above, so a drag that began also ends.
    send(press.dragged, &PointerHandler::onEndDrag, press.event);
}

void followMouse(std::optional<Vec2> position) {
    PointerEvent event{.position = position.value_or(Vec2(0)), .wheel = Input::wheel()};
    if (position) event.target = hitTest(*position);
    // Without a mouse position the target is empty, which sends exit to whatever was hovered.
    setHovered(event.target, event);
    if (event.wheel != 0) bubble(event.target, &PointerHandler::onWheel, event);
}

}  // namespace

Vec2 PointerEvent::worldPosition() const {
    return Screen::toCanvas(position);
}

void Pointer::step() {
    for (const Touch& touch : Input::pointers()) {
        if (touch.phase == TouchPhase::Began) {
            beginPress(touch.id, touch.position);
        } else if (touch.over()) {
            endPress(touch.id, touch.position, touch.phase == TouchPhase::Cancelled);
        } else {
            movePress(touch.id, touch.position);
        }
    }
    // Runs after the touches, so a press that ended in this step already gives way to hovering.
    if (!state<PointerState>().press) followMouse(Input::hover());
}

void Pointer::submit() {
    const Object selected = state<PointerState>().selected;
    // A selected object that has since been hidden, covered or disabled gets no submit, just as a
    // tap could not reach it.
    if (!selected || !isInteractable(selected) || !tapPointOf(selected)) return;
    forEachHandler(selected, [](PointerHandler& handler) { handler.onSubmit(); });
}

}  // namespace vrillo
