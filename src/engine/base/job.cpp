/*
 * Runs each worker's function on its own thread and keeps a weak list of them, which `collect`
 * goes through to join those that have ended. Joining is what turns `done` true, so a worker whose
 * function has returned still counts as running until `collect` or `finish` joins it.
 */
#include "engine/base/job.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/state.h"

namespace vrillo {

struct Worker::Thread {
    struct Running {
        std::vector<std::weak_ptr<Thread>> threads;
    };

    void join() {
        if (thread.joinable()) thread.join();
    }

    std::atomic<bool> ended = false;
    std::exception_ptr failure;
    std::jthread thread;  // Last, so that it is joined before the fields above go.
};

Worker::Worker(std::function<void(std::stop_token)> work) : thread_(std::make_shared<Thread>()) {
    // Captures a plain pointer: a shared one would let the thread keep itself alive after its
    // `Worker` was dropped.
    thread_->thread = std::jthread([self = thread_.get(), work = std::move(work)](std::stop_token stop) {
        try {
            work(std::move(stop));
        } catch (...) {
            self->failure = std::current_exception();
        }
        self->ended = true;
    });
    state<Thread::Running>().threads.push_back(thread_);
}

Worker::Worker(Worker&&) noexcept = default;
Worker& Worker::operator=(Worker&&) noexcept = default;
Worker::~Worker() = default;

bool Worker::done() const {
    return !thread_->thread.joinable();
}

void Worker::finish() {
    thread_->join();
    // The failure is kept, so calling this again throws it again.
    if (thread_->failure) std::rethrow_exception(thread_->failure);
}

void Worker::collect(bool wait) {
    std::erase_if(state<Thread::Running>().threads, [wait](const std::weak_ptr<Thread>& entry) {
        const auto thread = entry.lock();
        // The worker was dropped, and its thread was stopped and joined with it.
        if (!thread) return true;
        if (!wait && !thread->ended) return false;
        thread->join();
        return true;
    });
}

}  // namespace vrillo
