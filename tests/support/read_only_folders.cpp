/*
 * Makes folders unwritable for the life of an object, through permission bits for an ordinary user
 * and read-only bind mounts for root. The constructor takes one of these ways and notes what it
 * changed in `permissions_` or `mounted_`; the destructor undoes both, the unused list being
 * empty. The first mount that fails sets `refusal_`, which skips the remaining folders and takes
 * back the mounts already made.
 */
#include "support/read_only_folders.h"

#include <cerrno>
#include <cstring>
#include <ranges>
#include <utility>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace vrillo {
namespace fs = std::filesystem;
namespace {

constexpr auto READ_ONLY = static_cast<fs::perms>(0555);

/// The flags of the mount that holds the folder, which a remount must keep.
unsigned long mountFlagsOf(const fs::path& folder) {
    struct statvfs facts {};
    if (statvfs(folder.c_str(), &facts) != 0) return 0;
    unsigned long flags = 0;
    // `statvfs` reports ST_ bits while `mount` takes MS_ bits, so each flag is translated by its
    // pair.
    for (const auto& [held, kept] : {std::pair{ST_NOSUID, MS_NOSUID},
                                     {ST_NODEV, MS_NODEV},
                                     {ST_NOEXEC, MS_NOEXEC},
                                     {ST_NOATIME, MS_NOATIME},
                                     {ST_NODIRATIME, MS_NODIRATIME},
                                     {ST_RELATIME, MS_RELATIME}}) {
        if ((facts.f_flag & held) != 0) flags |= kept;
    }
    return flags;
}

}  // namespace

ReadOnlyFolders::ReadOnlyFolders(std::vector<fs::path> folders) : folders_(std::move(folders)) {
    if (geteuid() == 0) {
        for (const fs::path& folder : folders_) mountReadOnly(folder);
        if (!refusal_.empty()) unmount();
        return;
    }
    for (const fs::path& folder : folders_) {
        // Saved in the order of `folders_`, since the destructor matches the two by index.
        permissions_.push_back(fs::status(folder).permissions());
        fs::permissions(folder, READ_ONLY);
    }
}

ReadOnlyFolders::~ReadOnlyFolders() {
    unmount();
    for (std::size_t index = 0; index < permissions_.size(); ++index) {
        fs::permissions(folders_[index], permissions_[index]);
    }
}

void ReadOnlyFolders::unmount() {
    // Going backwards removes a nested mount before the one that holds it. Detaching works even
    // while files there are still open.
    for (const fs::path& folder : mounted_ | std::views::reverse) umount2(folder.c_str(), MNT_DETACH);
    mounted_.clear();
}

void ReadOnlyFolders::mountReadOnly(const fs::path& folder) {
    if (!refusal_.empty()) return;
    constexpr const char* WHY = "permissions do not hold back root, who may not mount ";
    const unsigned long kept = mountFlagsOf(folder);
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        refusal_ = std::string(WHY) + "here: " + std::strerror(errno);
        return;
    }
    // Noted before the remount, so that this mount is undone if the next step fails. Two steps are
    // needed because a new bind mount does not take the read-only flag.
    mounted_.push_back(folder);
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr) != 0) {
        refusal_ = std::string(WHY) + "read-only here: " + std::strerror(errno);
    }
}

}  // namespace vrillo
