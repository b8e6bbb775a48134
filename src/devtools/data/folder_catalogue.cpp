#include "devtools/data/folder_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "music/catalogue/song_data.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

constexpr int FREE_SONGS = 3;
constexpr int LOCK_DRAWS = 9;
constexpr int LOWEST_PRICE = 10;
constexpr int HIGHEST_PRICE = 39;

std::vector<std::string> songNamesIn(const fs::path& folder) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error) throw std::runtime_error(fmt::format("Cannot read the folder {}: {}", folder.string(), error.message()));

    std::vector<std::string> names;
    for (const fs::path& path : entries) {
        if (path.extension() == ".mp3" && fileExists(path)) names.push_back(path.stem().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string rowOf(const std::string& name, bool isFree) {
    const char* type = SongData::TYPE_STAR;
    int price = 0;
    if (!isFree) {
        type = Random::range(0, LOCK_DRAWS) % 2 == 1 ? SongData::TYPE_ADS : SongData::TYPE_DIAMOND;
        price = Random::range(LOWEST_PRICE, HIGHEST_PRICE + 1);
    }
    return fmt::format("{0},{0},{1},0.35,{2}\n", name, price, type);
}

}  // namespace

FolderCatalogue FolderCatalogue::of(const fs::path& folder) {
    FolderCatalogue catalogue{.text = "title,songId,starsToUnlock,EMThreshold,type\n"};
    int rows = 0;
    for (const std::string& name : songNamesIn(folder)) {
        if (name.find_first_of(",\r\n") == std::string::npos) {
            catalogue.text += rowOf(name, rows++ < FREE_SONGS);
        } else {
            catalogue.skipped.push_back(
                fmt::format("Skipped {:?}: its name has a comma or a line break", name + ".mp3"));
        }
    }
    return catalogue;
}

}  // namespace vrillo
