#include "host/interrupt.h"

#include <atomic>
#include <csignal>

namespace vrillo {
namespace {

/// A signal handler can reach nothing but a global.
std::atomic<bool> signalled = false;

}  // namespace

void catchInterrupts() {
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

bool interrupted() {
    return signalled;
}

}  // namespace vrillo
