#include "host/folder_lock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vrillo {

namespace fs = std::filesystem;
namespace {

/// The outermost of the folders that lead to this one and are missing; empty when it is there.
fs::path firstMissing(const fs::path& folder) {
    std::error_code error;
    fs::path missing;
    for (fs::path path = fs::absolute(folder, error); !path.empty() && !fs::exists(path, error);
         path = path.parent_path()) {
        missing = path;
        if (path == path.parent_path()) break;
    }
    return missing;
}

}  // namespace

std::optional<FolderLock> FolderLock::take(const fs::path& folder) {
    const fs::path missing = firstMissing(folder);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Not inherited, or a program that the game starts would keep the folder after the game has ended.
    const int file = open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file == NO_FILE) return FolderLock(NO_FILE, {}, {});
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return FolderLock(file, folder, missing);
    const bool heldByAnother = errno == EWOULDBLOCK;
    close(file);
    return heldByAnother ? std::nullopt : std::optional(FolderLock(NO_FILE, {}, {}));
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : file_(std::exchange(other.file_, NO_FILE)),
      folder_(std::exchange(other.folder_, {})),
      madeFolder_(std::exchange(other.madeFolder_, {})) {}

FolderLock::~FolderLock() {
    if (file_ == NO_FILE) return;
    removeUnusedFolder();
    close(file_);
}

void FolderLock::removeUnusedFolder() const {
    if (madeFolder_.empty()) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().filename() != FILE_NAME) return;
    }
    // Still held while it goes, so that no other copy can take a lock on a file that is no longer there.
    fs::remove(folder_ / FILE_NAME, error);
    for (fs::path path = fs::absolute(folder_, error); fs::remove(path, error) && path != madeFolder_;)
        path = path.parent_path();
}

}  // namespace vrillo
