#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {

/// Each target defines this.
void fuzz(ByteView input);

/// Stops the run, so that the input is kept.
inline void mustHold(bool condition) {
    if (!condition) std::abort();
}

}  // namespace vrillo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vrillo::setPrintedLogLevel(vrillo::LogLevel::Exception);
    vrillo::fuzz({data, size});
    return 0;
}
