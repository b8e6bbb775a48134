/*
 * Drives a bare engine in fixed frames of a sixtieth of a second, so `wait(0.5)` is 30 steps.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/base/log.h"

namespace vrillo {

EngineTest::EngineTest() {
    setPrintedLogLevel(LogLevel::Error);
    restart();
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) engine->step(FRAME);
}

void EngineTest::wait(double seconds) {
    step(static_cast<int>(std::lround(seconds / FRAME)));
}

void EngineTest::restart() {
    // `emplace` destroys the old engine before it builds the new one.
    engine.emplace(EngineOptions{.dataDir = dir.path()});
}

}  // namespace vrillo
