#pragma once

#include <deque>
#include <functional>

#include "engine/base/callback.h"

namespace vrillo {

/// Starts a job, which calls `onComplete` when it has finished; it may do so at once.
using GeneralAction = std::function<void(Action onComplete)>;

/// Runs jobs one at a time, in order. One that never completes holds up the rest.
class ActionQueue {
public:
    ActionQueue() = default;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    /// Starts the job at once when the queue is empty.
    void enqueue(GeneralAction action);
    /// A running job is not stopped, but its completion no longer counts.
    void clear() { actions_.clear(); }
    bool empty() const { return actions_.empty(); }

private:
    /// A completion is tied to its entry, so a late or repeated one cannot end another job's turn.
    struct Entry : Tracked {
        explicit Entry(GeneralAction action) : start(std::move(action)) {}
        GeneralAction start;
    };

    void startOldest();
    void onActionCompleted();

    std::deque<Entry> actions_;
};

}  // namespace vrillo
