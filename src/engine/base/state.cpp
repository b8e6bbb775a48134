/*
 * Keeps the release functions of the state objects in order of creation and runs them from the
 * back.
 */
#include "engine/base/state.h"

#include <vector>

namespace vrillo {
namespace {

std::vector<void (*)()>& releases() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::onStateReset(void (*release)()) {
    releases().push_back(release);
}

void resetState() {
    // A release may create state again, so each entry is popped before its call and the list is
    // checked anew.
    while (!releases().empty()) {
        const auto release = releases().back();
        releases().pop_back();
        release();
    }
}

}  // namespace vrillo
