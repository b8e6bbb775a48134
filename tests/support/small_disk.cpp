/*
 * Mounts a tmpfs of a chosen size over a folder, and fills or frees it by means of a single file.
 */
#include "support/small_disk.h"

#include <fstream>
#include <string>
#include <vector>

#include <sys/mount.h>

namespace vrillo {
namespace fs = std::filesystem;
namespace {

constexpr const char* FILLING = "filling";

}  // namespace

SmallDisk::SmallDisk(fs::path folder, std::uintmax_t bytes) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

// Call it only when `mounted()` is true: otherwise it measures and fills the disk on which the
// folder lies. With 100 bytes available and 30 to leave, it appends 70; a later call adds to the
// same file.
void SmallDisk::fillAllBut(std::uintmax_t bytes) const {
    const std::uintmax_t available = fs::space(folder_).available;
    if (available <= bytes) return;
    std::ofstream filling(folder_ / FILLING, std::ios::binary | std::ios::app);
    const std::vector<char> block(available - bytes);
    filling.write(block.data(), static_cast<std::streamsize>(block.size()));
}

// Does nothing when there is no filling.
void SmallDisk::makeRoom() const {
    fs::remove(folder_ / FILLING);
}

}  // namespace vrillo
