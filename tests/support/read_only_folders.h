#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vrillo {

/// Folders, or files, that this process and the programs it starts may read but not write in, until this ends. Any user
/// but root is held back by their permissions; for root each is mounted read-only over itself instead. Where root may
/// not mount, as in most containers, `refusal` says so and the folders stay as they were.
class ReadOnlyFolders {
public:
    explicit ReadOnlyFolders(std::vector<std::filesystem::path> folders);
    ~ReadOnlyFolders();
    ReadOnlyFolders(const ReadOnlyFolders&) = delete;
    ReadOnlyFolders& operator=(const ReadOnlyFolders&) = delete;

    /// Empty when the folders are read-only; otherwise why this machine cannot make them so.
    const std::string& refusal() const { return refusal_; }

private:
    void mountReadOnly(const std::filesystem::path& folder);
    void unmount();

    std::vector<std::filesystem::path> folders_;
    std::vector<std::filesystem::perms> permissions_;
    std::vector<std::filesystem::path> mounted_;
    std::string refusal_;
};

}  // namespace vrillo
