#include "core/dialogs/action_queue.h"

namespace vrillo {

void ActionQueue::enqueue(GeneralAction action) {
    actions_.emplace_back(std::move(action));
    if (actions_.size() == 1) startOldest();
}

void ActionQueue::startOldest() {
    const Entry& oldest = actions_.front();
    // A copy, since a job that completes at once removes its entry while it runs.
    const GeneralAction start = oldest.start;
    start(guarded(&oldest, [this] { onActionCompleted(); }));
}

void ActionQueue::onActionCompleted() {
    actions_.pop_front();
    if (!actions_.empty()) startOldest();
}

}  // namespace vrillo
