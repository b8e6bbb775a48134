#pragma once

#include <functional>
#include <utility>

#include "engine/base/handle.h"

namespace vrillo {

using Action = std::function<void()>;

/// Calls the action if there is one. It works on a copy, so the action may replace or destroy the original.
inline void callIfSet(Action action) {
    if (action) action();
}
template <class Parameter, class Argument>
void callIfSet(std::function<void(Parameter)> action, const Argument& argument) {
    if (action) action(argument);
}

/// A callback that does nothing once its owner is gone. Wrap whatever captures `this` and is handed to someone else.
template <class Function>
auto guarded(Owner owner, Function function) {
    return [owner, function = std::move(function)]<class... Args>(Args&&... args) {
        if (owner.alive()) function(std::forward<Args>(args)...);
    };
}

/// Logs the exception being handled at `LogLevel::Exception`.
void logCurrentException();

/// Runs game code so that an exception is logged and goes no further.
template <class Function>
void runContained(Function&& function) {
    try {
        std::forward<Function>(function)();
    } catch (...) {
        logCurrentException();
    }
}

}  // namespace vrillo
