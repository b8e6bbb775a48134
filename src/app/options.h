#pragma once

#include <filesystem>
#include <optional>

#include "app/app.h"
#include "host/headless_host.h"

namespace vrillo {

/// The command line. A path that was not given is empty.
struct Options {
    HostOptions host;
    LaunchOptions launch;
    bool verbose = false;
    bool headless = false;
    int fps = HeadlessHost::DEFAULT_FPS;
    std::filesystem::path script;
    std::filesystem::path trace;
    std::filesystem::path recording;
};

/// Nothing when it was asked for help and has printed it. Throws `std::runtime_error` for a bad command line.
std::optional<Options> parseOptions(int count, const char* const* arguments);

}  // namespace vrillo
