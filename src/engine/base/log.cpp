/*
 * Hands each log line to a stderr printer and then to the registered listeners, all under one
 * mutex. Printer, mutex and list share one function-local static, made on first use. A LogListener
 * keeps its handler in that list from construction to destruction.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace vrillo {
namespace {

struct Log {
    Log() { printer.set_pattern("%H:%M:%S.%e %-7l %v"); }

    // Recursive, since writeLog holds it while the handlers run, and a handler that logs takes it
    // again on the same thread. The single-threaded sink relies on it too.
    std::recursive_mutex mutex;
    spdlog::logger printer{"vrillo", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    // These point into the LogListener objects, which works because those can be neither copied
    // nor moved.
    std::vector<const LogListener::Handler*> listeners;
};

Log& theLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Exception: break;
    }
    return spdlog::level::critical;
}

}  // namespace

void writeLog(LogLevel level, std::string_view message) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    log.printer.log(toSpdlog(level), message);
    for (const auto* listener : log.listeners) (*listener)(level, message);
}

void setPrintedLogLevel(LogLevel level) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().printer.set_level(toSpdlog(level));
}

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().listeners.push_back(&handler_);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(theLog().mutex);
    std::erase(theLog().listeners, &handler_);
}

}  // namespace vrillo
