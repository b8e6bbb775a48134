#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The preference store: "prefs.db" in the data folder, read once on first use and served from memory.
/// A change reaches the disk with the next `save`, or when the game ends. A value of another type reads as the
/// fallback.
namespace vrillo::Prefs {

inline constexpr const char* FILE_NAME = "prefs.db";

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

bool has(std::string_view key);
void remove(std::string_view key);
void clear();

/// Writes all changes, or none of them, and then empties the journal into the file, so that saving needs little more
/// room than the store itself. What could not be written is tried again by the next save. While a `Batch` lives, the
/// write waits for its end.
void save();

/// The saves asked for while batches live are made together when the last one ends, in one transaction. The engine
/// holds one for each frame and for each pause, so that what one of them changes reaches the disk whole or not at all.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

enum class Problem {
    /// The folder is read-only, the disk full or the like.
    CannotWrite,
    /// Another program holds the file.
    InUse,
    /// The folder's path is longer than the store takes: see `longestFolderPath`.
    PathTooLong,
    /// The game may not open any more files.
    TooManyFiles,
};
/// While the store cannot be written. What went wrong has been logged.
std::optional<Problem> problem();
/// The longest path, in bytes and with links resolved, of a data folder that the store can be kept in.
std::size_t longestFolderPath();

/// The new name of the damaged file that the store was started afresh in place of, as the game opened it.
std::optional<std::filesystem::path> setAsideAs();

}  // namespace vrillo::Prefs
