#pragma once

#include "engine/base/signal.h"

/// Tells the screens about the account. They `connect(this, …)` when enabled and `disconnect(this)` when disabled.
namespace vrillo::AuthListener {

Signal<>& onLoggedIn();
Signal<>& onLoggedOut();
/// The server's song records have replaced the local best scores.
Signal<>& onSongRecordsUpdated();

inline void notifyOnLoggedIn() {
    onLoggedIn()();
}
inline void notifyOnLoggedOut() {
    onLoggedOut()();
}
inline void notifyOnSongRecordsUpdated() {
    onSongRecordsUpdated()();
}

}  // namespace vrillo::AuthListener
