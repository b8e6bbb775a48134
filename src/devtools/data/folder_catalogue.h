#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vrillo {

/// A catalogue in the layout of "songconfig.txt" for the ".mp3" files of a folder, by name. The first three are free,
/// and the others get a lock and a price at random.
struct FolderCatalogue {
    /// Throws when the folder cannot be read.
    static FolderCatalogue of(const std::filesystem::path& folder);

    std::string text;
    /// One line for each file that it leaves out: one that is empty, whose extension is not ".mp3" in lower case, or
    /// whose name no row can hold.
    std::vector<std::string> skipped;
};

}  // namespace vrillo
