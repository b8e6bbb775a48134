#pragma once

#include <filesystem>
#include <optional>
#include <utility>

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

    FolderLock(int file, std::filesystem::path folder, std::filesystem::path madeFolder)
        : file_(file), folder_(std::move(folder)), madeFolder_(std::move(madeFolder)) {}

    /// A game that ended before it wrote anything, such as one refused for a bad option, leaves no folder behind.
    void removeUnusedFolder() const;

    int file_;
    std::filesystem::path folder_;
    /// The outermost folder that was made for the lock; empty when the folder was there.
    std::filesystem::path madeFolder_;
};

}  // namespace vrillo
