#pragma once

#include <filesystem>
#include <optional>

namespace vrillo {

/// Keeps a second copy of the game off a data folder: an advisory lock on a file in it, held while this lives. The
/// system lets go of it when the process ends, however it ends. Where no such file can be made, as in a read-only
/// folder, there is nothing to hold and copies run as they would without it.
class FolderLock {
public:
    static constexpr const char* FILE_NAME = "vrillo.lock";

    /// Makes the folder when it is missing. Nothing when another process holds it.
    static std::optional<FolderLock> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    static constexpr int NO_FILE = -1;

    explicit FolderLock(int file) : file_(file) {}

    int file_;
};

}  // namespace vrillo
