#pragma once

#include <filesystem>
#include <fstream>

#include "engine/platform/trace.h"

namespace vrillo {

/// One JSON object a line, each flushed as it is written.
class TraceFile {
public:
    /// Throws `std::runtime_error` when the file cannot be made.
    explicit TraceFile(const std::filesystem::path& path);

    void write(const TraceEvent& event);

private:
    std::ofstream out_;
};

}  // namespace vrillo
