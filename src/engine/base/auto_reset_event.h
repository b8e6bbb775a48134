#pragma once

#include <condition_variable>
#include <mutex>

namespace vrillo {

/// Wakes one waiting thread. It stays set until a wait takes it, and setting it twice before that is setting it once.
class AutoResetEvent {
public:
    void set() {
        {
            const std::lock_guard lock(mutex_);
            set_ = true;
        }
        changed_.notify_one();
    }

    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return set_; });
        set_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

}  // namespace vrillo
