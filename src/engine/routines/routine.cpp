/*
 * Runs coroutines across frames. `start` puts a routine on the list and resumes it at once; `step`
 * later resumes those whose wait is over. Stopping only sets a mark, and the frames are freed in
 * `dropEnded`, so a routine can stop itself while it is running.
 */
#include "engine/routines/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/state.h"
#include "engine/base/time.h"

namespace vrillo {
namespace {

/// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double TIME_TOLERANCE = 1e-6;

struct Running {
    std::uint64_t serial;
    Owner owner;
    Routine routine;
    /// The routine and those that it awaits, the innermost last.
    std::vector<Routine::Frame> stack;
    std::int64_t pausedInFrame = 0;
    double dueTime = 0;
    bool stopped = false;

    bool live() const { return !stopped && !stack.empty() && owner.alive(); }
};

struct Scheduler {
    // Held by pointer, so a routine that is being resumed stays in place when it starts others and
    // the list grows.
    std::vector<std::unique_ptr<Running>> routines;
    std::uint64_t lastSerial = 0;
};

Running* findRoutine(std::uint64_t serial) {
    const auto& routines = state<Scheduler>().routines;
    // Entries are null while `dropEnded` is at work, and destructors that it runs may call this.
    // Serials start at 1, so a default handle finds nothing.
    const auto found = std::find_if(routines.begin(), routines.end(),
                                    [serial](const auto& running) { return running && running->serial == serial; });
    return found != routines.end() ? found->get() : nullptr;
}

void notePause(Running& running, const Wait& wait) {
    running.pausedInFrame = Time::frame();
    // Waits for a frame or a fixed step add 0 seconds, so only the frame number holds them back.
    running.dueTime = (wait.kind == Wait::Kind::Seconds ? Time::now() : Time::unscaledNow()) + wait.seconds;
}

// Runs the innermost frame until something really pauses. A newly awaited routine is pushed and
// started at once; a finished one is popped, and the one that awaits it goes on in the same call,
// where its `co_await` rethrows a failure.
void resume(Running& running) {
    while (running.live()) {
        const Routine::Frame frame = running.stack.back();
        frame.resume();
        if (frame.done()) {
            // The exchange clears `inner`, or the next plain pause would look like another await.
            running.stack.pop_back();
        } else if (const Routine::Frame inner = std::exchange(frame.promise().inner, {})) {
            running.stack.push_back(inner);
        } else {
            notePause(running, frame.promise().wait);
            return;
        }
    }
    if (const auto failure = running.routine.frame().promise().failure) {
        runContained([&failure] { std::rethrow_exception(failure); });
    }
}

// Needs a stack that is not empty, which `live` checks first. A wait of 0.5 begun at 2.0 is due at
// 2.5, and the tolerance lets it end at 2.4999995.
bool isDue(const Running& running, bool afterFixedStep) {
    const Wait& wait = running.stack.back().promise().wait;
    if (afterFixedStep != (wait.kind == Wait::Kind::FixedStep)) return false;
    if (wait.kind == Wait::Kind::Condition) return wait.isDone(wait.subject);
    if (running.pausedInFrame == Time::frame()) return false;
    const double now = wait.kind == Wait::Kind::Seconds ? Time::now() : Time::unscaledNow();
    return now + TIME_TOLERANCE >= running.dueTime;
}

/// Destructors of a routine's locals may start or stop other routines, so each one leaves the list before it goes.
void dropEnded() {
    auto& routines = state<Scheduler>().routines;
    // Goes by index, as a destructor may start a routine and so grow the list.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (!routines[i]->live()) routines[i].reset();
    }
    std::erase(routines, nullptr);
}

}  // namespace

bool RoutineHandle::running() const {
    const Running* running = findRoutine(serial_);
    return running != nullptr && running->live();
}

void RoutineHandle::stop() const {
    if (Running* running = findRoutine(serial_)) running->stopped = true;
}

RoutineHandle Routines::start(Owner owner, Routine routine) {
    Scheduler& scheduler = state<Scheduler>();
    // Taken before the move below, which leaves `routine` without its frame.
    const Routine::Frame frame = routine.frame();
    Running& running = *scheduler.routines.emplace_back(
        std::make_unique<Running>(Running{++scheduler.lastSerial, owner, std::move(routine), {frame}}));
    resume(running);
    return RoutineHandle(running.serial);
}

void Routines::stopAll(Owner owner) {
    for (const auto& running : state<Scheduler>().routines) {
        if (running && running->owner == owner) running->stopped = true;
    }
}

void Routines::step(bool afterFixedStep) {
    auto& routines = state<Scheduler>().routines;
    // The count is fixed beforehand: routines started during this step have already run to their
    // first pause and wait for a later step.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        Running& running = *routines[i];
        runContained([&] {
            if (running.live() && isDue(running, afterFixedStep)) resume(running);
        });
    }
    dropEnded();
}

void Routines::dropStopped() {
    dropEnded();
}

}  // namespace vrillo
