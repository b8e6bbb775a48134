#include "host/write_signals.h"

#include <csignal>

#include <pthread.h>

namespace vrillo {
namespace {

constexpr int WRITE_SIGNALS[] = {SIGPIPE, SIGXFSZ};

/// An ignored signal stays ignored across `exec`, where the program would not expect it.
void restoreInChild() {
    for (const int number : WRITE_SIGNALS) signal(number, SIG_DFL);
}

}  // namespace

void ignoreWriteSignals() {
    for (const int number : WRITE_SIGNALS) signal(number, SIG_IGN);
    pthread_atfork(nullptr, nullptr, restoreInChild);
}

void restoreWriteSignals(posix_spawnattr_t& attributes) {
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int number : WRITE_SIGNALS) sigaddset(&defaults, number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    short flags = 0;
    posix_spawnattr_getflags(&attributes, &flags);
    posix_spawnattr_setflags(&attributes, static_cast<short>(flags | POSIX_SPAWN_SETSIGDEF));
}

}  // namespace vrillo
