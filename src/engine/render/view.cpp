/*
 * Registers every view as it is made and, on request, sorts the running ones into a shared buffer
 * that the next call overwrites.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <vector>

#include "engine/base/state.h"
#include "engine/render/roster.h"

namespace vrillo {
namespace {

struct Views {
    Roster<View> all;
    std::vector<Handle<View>> running;
};

}  // namespace

View::View(int drawOrder) : order(drawOrder) {
    state<Views>().all.add(this);
}

// A copy does not pass through the other constructor, so it has to register itself.
View::View(const View& other) : Component(other), order(other.order) {
    state<Views>().all.add(this);
}

std::span<const Handle<View>> View::inOrder() {
    Views& views = state<Views>();
    views.running.clear();
    const auto isBelow = [](Handle<View> a, Handle<View> b) { return a->order < b->order; };
    for (const Handle<View>& view : views.all.members()) {
        if (!view->isRunning()) continue;
        // Inserts behind views of equal order: orders 0, 5, 0 give the first, the third, then the
        // second.
        views.running.insert(std::upper_bound(views.running.begin(), views.running.end(), view, isBelow), view);
    }
    return views.running;
}

}  // namespace vrillo
