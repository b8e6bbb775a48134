#pragma once

#include <functional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/state.h"

/// What the note conversion has to say. Main thread only.
namespace vrillo::ConversionLog {

struct Sink {
    /// The engine's log, until `app/` has connected the on-screen one.
    std::function<void(std::string_view message, bool isError)> write = [](std::string_view message, bool isError) {
        writeLog(isError ? LogLevel::Error : LogLevel::Info, message);
    };
};

inline void write(std::string_view message, bool isError = false) {
    state<Sink>().write(message, isError);
}

}  // namespace vrillo::ConversionLog
