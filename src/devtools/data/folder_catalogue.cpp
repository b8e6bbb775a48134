/*
 * Turns a folder of audio files into catalogue text. The folder is listed and sorted first, then
 * files that cannot be used are dropped, and each remaining name becomes a row under a fixed
 * header. The reasons for dropping files gather in one list, where those found while listing come
 * before those about a name. The names and their order follow from the folder alone, while locks
 * and prices are drawn again on each call.
 */
#include "devtools/data/folder_catalogue.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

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

constexpr std::string_view AUDIO_EXTENSION = ".mp3";

bool isLowerCaseOf(std::string_view lower, std::string_view text) {
    // The cast keeps tolower defined for bytes above 127, which are negative where char is signed.
    return std::ranges::equal(lower, text,
                              [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

/// The audio files of the folder, by name. The others that look like audio go to `skipped`.
std::vector<fs::path> audioFilesIn(const fs::path& folder, std::vector<std::string>& skipped) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error) throw std::runtime_error(fmt::format("Cannot read the folder {}: {}", folder.string(), error.message()));
    std::vector<fs::path> candidates;
    for (const fs::path& path : entries) {
        if (isLowerCaseOf(AUDIO_EXTENSION, path.extension().string()) && fileExists(path)) candidates.push_back(path);
    }
    // A directory is listed in no particular order, and the sort decides which songs come first
    // and so are free.
    std::ranges::sort(candidates);

    std::vector<fs::path> files;
    for (const fs::path& path : candidates) {
        const std::string name = path.filename().string();
        if (path.extension() != AUDIO_EXTENSION) {
            skipped.push_back(
                fmt::format("Skipped {:?}: the game takes only {:?} in lower case", name, AUDIO_EXTENSION));
        } else if (fs::is_empty(path, error)) {
            skipped.push_back(fmt::format("Skipped {:?}: it is empty", name));
        } else {
            files.push_back(path);
        }
    }
    return files;
}

std::string rowOf(const std::string& name, bool isFree) {
    const char* type = SongData::TYPE_STAR;
    int price = 0;
    if (!isFree) {
        // The + 1 in the price draw means that the upper bound is left out, so this draws 0 to 8:
        // the four odd numbers give TYPE_ADS, the five even ones TYPE_DIAMOND.
        type = Random::range(0, LOCK_DRAWS) % 2 == 1 ? SongData::TYPE_ADS : SongData::TYPE_DIAMOND;
        price = Random::range(LOWEST_PRICE, HIGHEST_PRICE + 1);
    }
    return fmt::format("{0},{0},{1},0.35,{2}\n", name, price, type);
}

}  // namespace

FolderCatalogue FolderCatalogue::of(const fs::path& folder) {
    FolderCatalogue catalogue{.text = "title,songId,starsToUnlock,EMThreshold,type\n"};
    int rows = 0;
    for (const fs::path& file : audioFilesIn(folder, catalogue.skipped)) {
        const std::string name = file.stem().string();
        if (name.find_first_of(",\r\n") == std::string::npos) {
            // Only rows that are written count: if the second name has a comma, the fourth file
            // still comes out free.
            catalogue.text += rowOf(name, rows++ < FREE_SONGS);
        } else {
            catalogue.skipped.push_back(
                fmt::format("Skipped {:?}: its name has a comma or a line break", file.filename().string()));
        }
    }
    return catalogue;
}

}  // namespace vrillo
