#pragma once

#include <filesystem>
#include <fstream>

#include "engine/platform/trace.h"

namespace vrillo {

/// One JSON object a line, each flushed as it is written.
class TraceFile {
public:
    /// Throws `std::runtime_error` when the file cannot be made, as `write` does when it cannot be written.
    explicit TraceFile(std::filesystem::path path);

    void write(const TraceEvent& event);

private:
    void checkWritten() const;

    std::filesystem::path path_;
    std::ofstream out_;
};

}  // namespace vrillo
