#pragma once

#include <filesystem>
#include <utility>
#include <variant>

namespace vrillo {

/// Keeps a second copy of the game off a data folder: an advisory lock on the folder itself, held while this lives,
/// which every copy that reaches the folder by any path shares, whatever becomes of the files in it. A folder that may
/// be written into but not listed is held by its lock file alone, which is locked also where it may only be read. The
/// system lets go of it when the process ends, however it ends. A folder that cannot be written, such as a read-only
/// one, is not held: no copy can save in it, and copies run as they would without the lock.
class FolderLock {
public:
    /// Earlier releases lock this file in the folder instead; it is held too, so that they keep off as well.
    static constexpr const char* FILE_NAME = "vrillo.lock";

    enum class Refusal {
        /// Another process holds the folder.
        HeldByAnother,
        /// The folder may be written into but neither listed nor its lock file opened, so no copy could hold it.
        CannotBeHeld,
    };

    /// Makes the folder when it is missing.
    static std::variant<FolderLock, Refusal> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    static constexpr int NO_FILE = -1;

    FolderLock() = default;
    FolderLock(int held, int file, std::filesystem::path folder, std::filesystem::path madeFolder)
        : held_(held), file_(file), folder_(std::move(folder)), madeFolder_(std::move(madeFolder)) {}

    static int openLockFile(const std::filesystem::path& folder);
    static std::variant<FolderLock, Refusal> takeFileAlone(const std::filesystem::path& folder,
                                                           const std::filesystem::path& madeFolder);

    /// A game that ended before it wrote anything, such as one refused for a bad option, leaves no folder behind.
    void removeUnusedFolder() const;

    /// The folder, opened to be locked, when it could be.
    int held_ = NO_FILE;
    /// The lock file of earlier releases, when it could be opened.
    int file_ = NO_FILE;
    std::filesystem::path folder_;
    /// The outermost folder that was made for the lock; empty when the folder was there.
    std::filesystem::path madeFolder_;
};

}  // namespace vrillo
