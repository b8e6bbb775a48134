#include "host/folder_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vrillo {

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Not inherited, or a program that the game starts would keep the folder after the game has ended.
    const int file = open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file == NO_FILE) return FolderLock(NO_FILE);
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return FolderLock(file);
    const bool heldByAnother = errno == EWOULDBLOCK;
    close(file);
    return heldByAnother ? std::nullopt : std::optional(FolderLock(NO_FILE));
}

FolderLock::FolderLock(FolderLock&& other) noexcept : file_(std::exchange(other.file_, NO_FILE)) {}

FolderLock::~FolderLock() {
    if (file_ != NO_FILE) close(file_);
}

}  // namespace vrillo
