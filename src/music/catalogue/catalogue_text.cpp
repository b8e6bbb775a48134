/*
 * Reads the song catalogue from comma-separated text with one header line. `takeUntil` does the
 * cutting at both levels, first lines off the text and then columns off a line, and `readRow`
 * turns one line into a song.
 */
#include <algorithm>
#include <cmath>

#include "core/util/read_number.h"
#include "core/util/text.h"
#include "engine/base/log.h"
#include "music/catalogue/catalogue_formats.h"

namespace vrillo {
namespace {

/// Blank lines count among them.
constexpr int BUILT_IN_LINES = 3;
constexpr int DOWNLOADED_REVISION = 2;

/// Takes what stands before the next separator off the text, and the separator with it.
std::string_view takeUntil(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the minimum keeps the cut within it. "a,b"
    // gives "a" and then "b", after which nothing is left.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// The columns are title, id, stars, threshold and type; further ones are ignored. There is no
// quoting, so a comma inside a title would shift the columns after it.
std::optional<SongData> readRow(std::string_view line) {
    constexpr std::ptrdiff_t COLUMNS = 5;
    // With Windows line ends the type would otherwise keep the '\r' and never equal `TYPE_STAR`.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (std::count(line.begin(), line.end(), ',') < COLUMNS - 1) return std::nullopt;

    SongData song{.isEncrypted = true, .offsetTime = 0};
    song.title = takeUntil(',', line);
    song.songId = song.file = song.mp3 = takeUntil(',', line);
    const auto stars = readNumber<int>(takeUntil(',', line));
    const auto threshold = readNumber<float>(takeUntil(',', line));
    song.type = takeUntil(',', line);
    if (!stars || !threshold) return std::nullopt;

    // With the same number in all four fields, `sortSongList` gets the same stars whichever order
    // is configured.
    song.starsToUnlock = song.star1 = song.star2 = song.star3 = *stars;
    song.EMThreshold = *threshold;
    // The third column doubles as the price: 20 with the type "diamonds" costs 20, while a "stars"
    // row keeps -1.
    if (song.type != SongData::TYPE_STAR) song.price = *stars;
    return song;
}

}  // namespace

std::vector<SongData> CatalogueFormats::readCatalogue(std::string_view text) {
    std::vector<SongData> songs;
    takeUntil('\n', text);  // The header.
    for (int index = 1; !text.empty(); ++index) {
        const std::string_view line = takeUntil('\n', text);
        if (trimmed(line).empty()) continue;
        auto song = readRow(line);
        if (!song) {
            // `index` is 1 for the line after the header, so the line number in the whole text is
            // one higher.
            logWarning("Line {} of the song catalogue cannot be read; the catalogue ends before it", index + 1);
            break;
        }
        song->revision = index <= BUILT_IN_LINES ? SongData::BUILDIN_SONG_REVISION : DOWNLOADED_REVISION;
        songs.push_back(std::move(*song));
    }
    return songs;
}

}  // namespace vrillo
