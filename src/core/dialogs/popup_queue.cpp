/*
 * Passes popups on to an `ActionQueue` held in the game's state.
 */
#include "core/dialogs/popup_queue.h"

#include "core/dialogs/action_queue.h"
#include "engine/base/state.h"

namespace vrillo::PopupQueue {
namespace {

// A type of its own gives this queue its own entry in `state`.
struct Popups : ActionQueue {};

}  // namespace

void enqueue(Popup popup) {
    state<Popups>().enqueue(std::move(popup));
}

void clear() {
    state<Popups>().clear();
}

}  // namespace vrillo::PopupQueue
