#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

namespace vrillo {

/// A thread that runs one function. Dropping it asks the function to stop and waits for it.
class Worker {
public:
    explicit Worker(std::function<void(std::stop_token)> work);
    Worker(Worker&&) noexcept;
    Worker& operator=(Worker&&) noexcept;
    ~Worker();

    /// Changes only between frames.
    bool done() const;
    /// Blocks until the work has ended, and throws what it threw.
    void finish();

    /// The engine's, before each frame: notes which workers have ended, after waiting for all of them if asked.
    static void collect(bool wait);

private:
    struct Thread;
    std::shared_ptr<Thread> thread_;
};

/// A result being worked out in the background; a routine can `co_await` it. The work must touch nothing of the
/// scene and no `state`: give it copies.
template <class T>
class Job {
public:
    explicit Job(std::function<T(std::stop_token)> work)
        : worker_([result = result_, work = std::move(work)](std::stop_token stop) { result->emplace(work(stop)); }) {}

    bool done() const { return worker_.done(); }

    /// Hands the result over, once; waits for it if need be.
    T take() {
        worker_.finish();
        return std::move(result_->value());
    }

private:
    std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();
    Worker worker_;
};

}  // namespace vrillo
