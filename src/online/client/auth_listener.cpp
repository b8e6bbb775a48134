/*
 * Keeps the account signals in one shared Events state, so that listeners connect to the same
 * signal objects that the notify functions fire.
 */
#include "online/client/auth_listener.h"

#include "engine/base/state.h"

namespace vrillo::AuthListener {
namespace {

struct Events {
    Signal<> loggedIn;
    Signal<> loggedOut;
    Signal<> songRecordsUpdated;
};

}  // namespace

Signal<>& onLoggedIn() {
    return state<Events>().loggedIn;
}

Signal<>& onLoggedOut() {
    return state<Events>().loggedOut;
}

Signal<>& onSongRecordsUpdated() {
    return state<Events>().songRecordsUpdated;
}

}  // namespace vrillo::AuthListener
