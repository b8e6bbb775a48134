#pragma once

namespace vrillo {

namespace detail {
template <class T>
inline T* stateSlot = nullptr;

void onStateReset(void (*release)());
}  // namespace detail

/// The running game's one `T`, made on first use. All process-wide state lives here, so that each game starts fresh.
/// Main thread only.
template <class T>
T& state() {
    if (detail::stateSlot<T> == nullptr) [[unlikely]] {
        detail::stateSlot<T> = new T();
        detail::onStateReset([] {
            delete detail::stateSlot<T>;
            detail::stateSlot<T> = nullptr;
        });
    }
    return *detail::stateSlot<T>;
}

/// Destroys all state, the newest first.
void resetState();

}  // namespace vrillo
