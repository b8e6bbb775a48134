#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/math.h"

namespace vrillo {

struct EngineOptions {
    std::filesystem::path dataDir;
    Vec2 screenSize{540, 960};
    std::uint64_t seed = 0;
    /// Local background work finishes before the next frame, which makes a game repeatable.
    bool lockstep = true;
};

/// One running game. There is one at a time, and it leaves nothing behind for the next.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of this length, without drawing it.
    void step(double seconds);
    /// Tells the components that the game went to the background or came back.
    void setPaused(bool paused);

private:
    void runFixedSteps();

    bool lockstep_;
    bool paused_ = false;
    float fixedStepDebt_ = 0;
};

}  // namespace vrillo
