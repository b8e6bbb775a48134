#include "support/engine_test.h"

#include <cmath>

namespace vrillo {

EngineTest::EngineTest()
    : listener_([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Exception) exceptions_.emplace_back(message);
      }) {
    setPrintedLogLevel(LogLevel::Error);
    restart();
}

EngineTest::~EngineTest() {
    engine.reset();
    for (const std::string& exception : exceptions_) ADD_FAILURE() << "logged exception: " << exception;
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) engine->step(FRAME);
}

void EngineTest::wait(double seconds) {
    step(static_cast<int>(std::lround(seconds / FRAME)));
}

void EngineTest::restart() {
    engine.emplace(EngineOptions{.dataDir = dir.path()});
}

}  // namespace vrillo
