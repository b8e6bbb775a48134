#pragma once

#include <chrono>

#include "engine/base/time.h"

namespace vrillo::DateTimeHelper {

/// year × 10000 + month × 100 + day, as dates are stored.
inline int dateToNumber(std::chrono::year_month_day date = Calendar::today()) {
    const unsigned monthAndDay = static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day());
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(monthAndDay);
}

}  // namespace vrillo::DateTimeHelper
