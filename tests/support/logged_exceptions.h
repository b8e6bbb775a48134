#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace vrillo {

/// When it ends, it fails the test for each logged exception that the test has not taken.
class LoggedExceptions {
public:
    LoggedExceptions();
    ~LoggedExceptions();

    std::vector<std::string> takeExceptions() { return std::exchange(exceptions_, {}); }

private:
    std::vector<std::string> exceptions_;
    LogListener listener_;
};

}  // namespace vrillo
