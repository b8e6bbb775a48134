#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/base/handle.h"

namespace vrillo {

/// A pause in a routine; it always lasts at least until the next frame.
struct Wait {
    enum class Kind : std::uint8_t { Frame, FixedStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    const void* subject = nullptr;
    bool (*isDone)(const void* subject) = nullptr;
};

inline Wait nextFrame() {
    return {};
}
inline Wait nextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait seconds(double duration) {
    return {Wait::Kind::Seconds, duration};
}
/// Unaffected by the time scale.
inline Wait realSeconds(double duration) {
    return {Wait::Kind::RealSeconds, duration};
}

template <class T>
concept Pending = requires(const T& pending) {
    { pending.done() } -> std::convertible_to<bool>;
};

/// Work that spans frames, written as a coroutine and run by `startRoutine`. It can `co_await` a `Wait`, another
/// routine, or anything with `done()` (a scene load, a request, a job, a tween).
/// Take parameters by value and never write one as a capturing lambda: both outlive the call that made the routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        /// The routine that this one awaits, if any.
        Frame inner;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait pause) {
            wait = pause;
            return {};
        }

        template <Pending T>
        auto await_transform(const T& pending) {
            struct Awaiter : std::suspend_always {
                bool ready;
                bool await_ready() const { return ready; }
            };
            wait = {Wait::Kind::Condition, 0, &pending,
                    [](const void* subject) -> bool { return static_cast<const T*>(subject)->done(); }};
            return Awaiter{{}, pending.done()};
        }

        auto await_transform(const Routine& routine) {
            struct Awaiter : std::suspend_always {
                Frame awaited;
                void await_resume() const {
                    if (awaited.promise().failure) std::rethrow_exception(awaited.promise().failure);
                }
            };
            inner = routine.frame_;
            return Awaiter{{}, inner};
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame frame() const { return frame_; }

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Refers to a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t serial) : serial_(serial) {}

    bool running() const;
    bool done() const { return !running(); }
    /// A routine that stops itself runs on to its next `co_await`.
    void stop() const;

private:
    std::uint64_t serial_ = 0;
};

namespace Routines {

/// Runs the routine at once up to its first pause. It ends with its owner.
RoutineHandle start(Owner owner, Routine routine);
void stopAll(Owner owner);

/// The engine's: resumes the routines whose wait is over, in the order in which they were started.
void step(bool afterFixedStep);
/// The engine's: frees the routines that were stopped, while the locals that they hold can still reach their owners.
void dropStopped();

}  // namespace Routines

}  // namespace vrillo
