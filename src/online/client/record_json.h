#pragma once

#include <optional>
#include <string>
#include <string_view>

/// JSON for the backend's records, instantiated in "record_json.cpp" for those that travel.
namespace vrillo::Parse {

/// The whole text as a record; nothing when it cannot be read.
template <class T>
std::optional<T> read(std::string_view text);
/// The member "result" of a reply; nothing when it is absent or cannot be read.
template <class T>
std::optional<T> readResult(std::string_view reply);

template <class T>
std::string write(const T& record);
/// As a reply would carry it.
template <class T>
std::string writeResult(const T& record);

}  // namespace vrillo::Parse
