#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "host/host.h"

namespace vrillo {

/// No window and no audio device: fixed steps, as fast as they run.
class HeadlessHost : public Host {
public:
    static constexpr int DEFAULT_FPS = 60;

    explicit HeadlessHost(const HostOptions& options);

    void frame() override;

    int fps = DEFAULT_FPS;
    /// Hears the mixed output, left and right by turns, without gaps.
    std::function<void(std::span<const std::int16_t>)> onSound;

private:
    std::vector<std::int16_t> samples_;
};

}  // namespace vrillo
