/*
 * Gathers the messages logged at exception level through a listener, and reports those still held
 * at destruction as non-fatal test failures.
 */
#include "support/logged_exceptions.h"

#include <gtest/gtest.h>

namespace vrillo {

LoggedExceptions::LoggedExceptions()
    : listener_([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Exception) exceptions_.emplace_back(message);
      }) {}

LoggedExceptions::~LoggedExceptions() {
    for (const std::string& exception : exceptions_) ADD_FAILURE() << "logged exception: " << exception;
}

}  // namespace vrillo
