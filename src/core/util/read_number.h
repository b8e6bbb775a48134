/*
 * Parses a whole text as one number and gives nothing for a partial match.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/util/text.h"

namespace vrillo {

template <class Number>
std::optional<Number> readNumber(std::string_view text) {
    text = trimmed(text);
    // `std::from_chars` takes a minus sign but no plus, so "+7" has to become "7" first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace vrillo
