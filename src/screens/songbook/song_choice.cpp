/*
 * Picks songs out of the catalogue and builds a new one from a notification. The choice for the
 * card reads the saved scores and stars at each call, so it can change once a song has been
 * played. nextSong and announcedBy answer with an empty SongRef when they have nothing to give,
 * which callers must allow for.
 */
#include "screens/songbook/song_choice.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/util/read_number.h"
#include "core/util/utils.h"
#include "economy/songs/song_lock.h"
#include "engine/base/log.h"
#include "music/catalogue/score.h"

namespace vrillo {
namespace {

SongRef chooseNextSong() {
    const auto& catalogue = SongData::songList();
    const auto playable = Utils::filter(catalogue, [](const SongRef& song) {
        return song->songId != SongData::END_LESS && SongLock::isUnlocked(*song);
    });
    if (playable.empty()) {
        logError("Cannot find available song to preview, set the first song in songlist to preview");
        // This entry is one that the filter turned down, so the caller may get a song that is
        // still locked.
        return catalogue.size() > 1 ? catalogue[1] : nullptr;
    }
    const auto unplayed =
        std::ranges::find_if(playable, [](const SongRef& song) { return Score::loadBestScore(song->file) == 0; });
    if (unplayed != playable.end()) return *unplayed;
    // The list is not empty here, so the result can be dereferenced. Ties go to the first: stars
    // of 3, 1 and 1 give the second song.
    return *std::ranges::min_element(playable, {},
                                     [](const SongRef& song) { return Score::loadBestStars(song->file); });
}

}  // namespace

SongRef SongChoice::nextSong() {
    SongRef song = chooseNextSong();
    if (song) logInfo("song to preview = {}", song->file);
    return song;
}

// With totals of 10 and 20, a requirement of 10 is left out and one of 20 is included, so
// adjoining ranges do not report a song twice.
std::vector<SongRef> SongChoice::unlockedBetween(int starsBefore, int starsNow) {
    return Utils::filter(SongData::songList(), [&](const SongRef& song) {
        return song->type == SongData::TYPE_STAR && starsBefore < song->starsToUnlock &&
               song->starsToUnlock <= starsNow;
    });
}

SongRef SongChoice::announcedBy(const GameSystem::Notification& data) {
    constexpr std::array REQUIRED{"song_id", "song_type", "url_audio", "url_track", "star_required", "song_title"};
    if (!data.contains("type")) {
        logError("missing notification type");
        return nullptr;
    }
    if (data.at("type") != "song") return nullptr;
    // Must precede the lookups below, which count on their keys being there.
    if (!std::ranges::all_of(REQUIRED, [&](const char* key) { return data.contains(key); })) {
        logError("Missing required song data");
        return nullptr;
    }
    const auto stars = readNumber<int>(data.at("star_required"));
    if (!stars) {
        logError("The notification's \"star_required\" is no number");
        return nullptr;
    }
    auto song = std::make_shared<SongData>();
    song->songId = data.at("song_id");
    song->type = data.at("song_type");
    song->title = data.at("song_title");
    // Sorting the catalogue takes the requirement from one of the three.
    song->starsToUnlock = song->star1 = song->star2 = song->star3 = *stars;
    song->file = "songs/" + song->songId;
    song->mp3 = "songs/mp3/" + song->songId;
    song->isEncrypted = true;
    song->isNewSong = true;
    return song;
}

}  // namespace vrillo
