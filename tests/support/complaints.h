#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace vrillo {

/// Collects the warnings and errors that are logged while it lives.
struct Complaints {
    std::vector<std::string> lines;
    LogListener listener{[this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) lines.emplace_back(line);
    }};
};

}  // namespace vrillo
