#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

/// Values that the preference store keeps as text. Nothing here saves the store.
namespace vrillo::StoredValues {

/// 0 when it is missing or unreadable.
std::int64_t getLong(std::string_view key);
void setLong(std::string_view key, std::int64_t value);

/// Notes the present moment, as "2025-01-15 12:00:00" in UTC, so that a change of time zone does not age it.
void stamp(std::string_view key);
/// Whole seconds since the stamp; negative for one in the future, and nothing when it is missing or unreadable.
std::optional<std::chrono::seconds> ageOf(std::string_view key);

}  // namespace vrillo::StoredValues
