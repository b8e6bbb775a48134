#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vrillo {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// False for folders and for paths that cannot be examined.
bool fileExists(const std::filesystem::path& path);
std::optional<Bytes> readFile(const std::filesystem::path& path);
std::optional<std::string> readTextFile(const std::filesystem::path& path);
/// The same, giving what kept the file from being read.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::error_code& error);
std::optional<std::string> readTextFile(const std::filesystem::path& path, std::error_code& error);

/// Makes the folder, writes under a temporary name and renames, so the file is whole or unchanged. Logs a failure.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, ByteView content);
/// The same, giving what kept the file from being written; an empty code after a success.
[[nodiscard]] std::error_code writeFileOrError(const std::filesystem::path& path, ByteView content);

/// Whether the error is that the game, or the whole system, may open no more files: nothing is wrong with the file.
bool isTooManyFiles(const std::error_code& error);

/// `folder / name`, or nothing when the name is empty or would lead outside the folder.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& folder, std::string_view name);

/// The read-only folder of files that come with the game.
const std::filesystem::path& builtinDir();

/// The folder of the player's data. Main thread only.
const std::filesystem::path& dataDir();
void setDataDir(std::filesystem::path folder);

}  // namespace vrillo
