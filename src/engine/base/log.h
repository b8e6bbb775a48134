#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace vrillo {

/// `Exception` is kept for exceptions that escaped a component, a routine or a callback; tests fail on it.
enum class LogLevel { Info, Warning, Error, Exception };

/// Safe to call from any thread.
void writeLog(LogLevel level, std::string_view message);

/// Lines below this level are not printed. Listeners hear them all the same.
void setPrintedLogLevel(LogLevel level);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every log line for as long as it lives, on the thread that wrote the line and one line at a time.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler_;
};

}  // namespace vrillo
