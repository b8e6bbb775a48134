/*
 * Keeps a stack of listeners in shared state and gives each back press to the newest live one
 * only.
 */
#include "core/dialogs/back_press_handler.h"

#include <algorithm>
#include <vector>

#include "engine/base/state.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace vrillo {
namespace {

struct BackStack {
    std::vector<Handle<BackPressListener>> listeners;
};

}  // namespace

void BackPressHandler::addListener(Handle<BackPressListener> listener) {
    auto& listeners = state<BackStack>().listeners;
    // A listener already present keeps its place; adding it again does not move it to the top.
    if (std::ranges::count(listeners, listener) == 0) listeners.push_back(listener);
}

bool BackPressHandler::removeListener(Handle<BackPressListener> listener) {
    return std::erase(state<BackStack>().listeners, listener) > 0;
}

void BackPressHandler::onBackPress() {
    auto& listeners = state<BackStack>().listeners;
    std::erase_if(listeners, [](const auto& listener) { return !listener; });
    if (listeners.empty()) return;
    // The handle is copied because the listener may change the stack while it runs. Removal then
    // goes by value, not position; an answer of false keeps it for the next press.
    const Handle<BackPressListener> top = listeners.back();
    if (top->onBackPress()) removeListener(top);
}

void BackPressHandler::onStart() {
    Scenes::keepAcrossLoads(object());
}

void BackPressHandler::onFrame() {
    if (Input::backPressed()) onBackPress();
}

}  // namespace vrillo
