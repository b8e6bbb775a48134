#pragma once

#include <chrono>
#include <ctime>

namespace vrillo {

/// Today on this machine's wall clock, by which a game in a process of its own runs.
inline std::chrono::year_month_day wallToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {std::chrono::year(local.tm_year + 1900), std::chrono::month(local.tm_mon + 1),
            std::chrono::day(local.tm_mday)};
}

}  // namespace vrillo
