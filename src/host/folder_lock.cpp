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

enum class Locked { Yes, ByAnother, CannotBe };

/// Of a file that may not have opened.
Locked lock(int file) {
    if (file < 0) return Locked::CannotBe;
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return Locked::Yes;
    return errno == EWOULDBLOCK ? Locked::ByAnother : Locked::CannotBe;
}

void closeIfOpen(int file) {
    if (file >= 0) close(file);
}

}  // namespace

std::variant<FolderLock, FolderLock::Refusal> FolderLock::take(const fs::path& folder) {
    const fs::path missing = firstMissing(folder);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Not inherited, or a program that the game starts would keep the folder after the game has ended.
    const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held == NO_FILE) return takeFileAlone(folder, missing);
    if (faccessat(held, ".", W_OK, AT_EACCESS) != 0) {
        close(held);
        return FolderLock();
    }
    const Locked folderLocked = lock(held);
    if (folderLocked != Locked::Yes) {
        close(held);
        if (folderLocked == Locked::ByAnother) return Refusal::HeldByAnother;
        return FolderLock();
    }
    const int file = openLockFile(folder);
    if (lock(file) == Locked::ByAnother) {
        close(file);
        close(held);
        return Refusal::HeldByAnother;
    }
    return FolderLock(held, file, folder, missing);
}

int FolderLock::openLockFile(const fs::path& folder) {
    // Whatever stands under that name, only a copy that holds it keeps this one off.
    const fs::path path = folder / FILE_NAME;
    constexpr int FLAGS = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    const int file = open(path.c_str(), O_RDWR | O_CREAT | FLAGS, 0644);
    // A lock on the whole file needs no right to write it, so one that may only be read holds the folder as well.
    return file != NO_FILE ? file : open(path.c_str(), O_RDONLY | FLAGS);
}

std::variant<FolderLock, FolderLock::Refusal> FolderLock::takeFileAlone(const fs::path& folder,
                                                                        const fs::path& madeFolder) {
    // A folder that may be written into but not listed cannot be opened to be locked; its lock file still can.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return FolderLock();
    const int file = openLockFile(folder);
    // Then nothing keeps two copies apart, and both could save in the folder.
    if (file == NO_FILE) return Refusal::CannotBeHeld;
    const Locked fileLocked = lock(file);
    if (fileLocked == Locked::Yes) return FolderLock(NO_FILE, file, folder, madeFolder);
    close(file);
    if (fileLocked == Locked::ByAnother) return Refusal::HeldByAnother;
    return FolderLock();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : held_(std::exchange(other.held_, NO_FILE)),
      file_(std::exchange(other.file_, NO_FILE)),
      folder_(std::exchange(other.folder_, {})),
      madeFolder_(std::exchange(other.madeFolder_, {})) {}

FolderLock::~FolderLock() {
    if (held_ == NO_FILE && file_ == NO_FILE) return;
    removeUnusedFolder();
    closeIfOpen(file_);
    closeIfOpen(held_);
}

void FolderLock::removeUnusedFolder() const {
    if (madeFolder_.empty()) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().filename() != FILE_NAME) return;
    }
    // Still held while it goes, so that no other copy can take a folder that is no longer there.
    fs::remove(folder_ / FILE_NAME, error);
    for (fs::path path = fs::absolute(folder_, error); fs::remove(path, error) && path != madeFolder_;)
        path = path.parent_path();
}

}  // namespace vrillo
