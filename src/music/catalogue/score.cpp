/*
 * Keeps each song's best score and stars as two separate preference entries and sums or counts
 * them over the songs. Storing a record saves the preferences at once, while deleting leaves that
 * to the caller.
 */
#include "music/catalogue/score.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/app/upward.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/song_data.h"

namespace vrillo {
namespace {

std::vector<SongRef> allSongs() {
    // This is a copy, so adding the imported songs leaves the catalogue itself alone. Empty slots
    // are skipped, and callers can dereference every slot song they get.
    std::vector<SongRef> songs = SongData::songList();
    for (const SongRef& song : SongData::songLocal()) {
        if (song) songs.push_back(song);
    }
    return songs;
}

}  // namespace

void Score::checkToSaveScore(const std::string& key, int score) {
    if (loadBestScore(key) >= score) return;
    // The prefix and the suffix keep the entries apart: "abc" has its score under "BEST_SCOREabc"
    // and its stars under "abc_prefs_numstar".
    Prefs::setInt(PREFS_BEST_SCORE + key, score);
    Prefs::save();
}

int Score::loadBestScore(const std::string& key) {
    return Prefs::getInt(PREFS_BEST_SCORE + key);
}

void Score::saveBestStars(const std::string& key, int stars) {
    Prefs::setInt(key + PREFS_NUMSTAR, stars);
    Prefs::save();
}

int Score::loadBestStars(const std::string& key) {
    return Prefs::getInt(key + PREFS_NUMSTAR);
}

void Score::deleteRecord(const std::string& key) {
    Prefs::remove(PREFS_BEST_SCORE + key);
    Prefs::remove(key + PREFS_NUMSTAR);
}

void Score::setUserPropertySongCountByStar() {
    const auto& songs = SongData::songList();
    for (int stars = 1; stars <= MAX_STARS; ++stars) {
        // Counts exact matches, so a song with three stars does not count under one or two.
        const auto count = std::count_if(songs.begin(), songs.end(),
                                         [stars](const SongRef& song) { return loadBestStars(song->file) == stars; });
        if (count > 0) Upward::usage().setSongCountByStars(stars, static_cast<int>(count));
    }
}

void Score::deleteAllRecords() {
    for (const SongRef& song : allSongs()) deleteRecord(song->file);
}

int Score::totalBestStars() {
    std::int64_t total = 0;
    // Negative stored stars count as 0. The sum runs in 64 bits and is cut to the range of `int`
    // only at the end, so it cannot wrap on the way.
    for (const SongRef& song : allSongs()) total += std::max(0, loadBestStars(song->file));
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace vrillo
