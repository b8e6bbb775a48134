#pragma once

#include <cstdint>

namespace vrillo {

/// Keeps a part of SDL running.
class Subsystem {
public:
    /// Throws `std::runtime_error` when it cannot be started.
    explicit Subsystem(std::uint32_t flags);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    std::uint32_t flags_;
};

}  // namespace vrillo
