#pragma once

#include <cstdint>
#include <filesystem>

namespace vrillo {

/// A file system of its own over a folder, for tests of a full disk. Mounting needs root: elsewhere `mounted` is
/// false and the folder stays as it was. The file system goes with this object, also while its files are open.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::uintmax_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// What a test that finds it not mounted says as it skips.
    static constexpr const char* UNMOUNTED = "mounting a file system needs root, on a machine that lets root mount";

    bool mounted() const { return mounted_; }
    /// Takes up all but that much room, with a file that `makeRoom` removes.
    void fillAllBut(std::uintmax_t bytes) const;
    void makeRoom() const;

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace vrillo
