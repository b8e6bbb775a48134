#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vrillo {

/// What another program reads of a key in the preference store's file: the game's own reads come from memory.
std::optional<std::int64_t> storedInt(const std::filesystem::path& store, const std::string& key);
std::optional<std::string> storedText(const std::filesystem::path& store, const std::string& key);

}  // namespace vrillo
