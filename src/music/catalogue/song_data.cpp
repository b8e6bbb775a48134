/*
 * Holds the catalogue, the announced new songs and the imported songs in one shared state, and
 * fills them from the catalogue text, the preferences and the cloud reply. `buildSongList` starts
 * the catalogue afresh, merges the cached songs and sorts. A cloud reply then updates known songs
 * in place, so every holder of a `SongRef` sees the change. It neither sorts nor adds the unknown
 * songs, which is left to the caller.
 */
#include "music/catalogue/song_data.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "core/settings/remote_config.h"
#include "core/util/read_number.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/catalogue_formats.h"
#include "music/catalogue/cloud_song.h"
#include "music/files/import_copies.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

struct Catalogue {
    std::vector<SongRef> songList;
    std::vector<SongRef> pendingNewSongs;
    SongData::Slots songLocal;
};

void copyCloudRecord(const Parse::Song& record, SongData& song) {
    // Read before any field is written, so a record that throws leaves the song as it was. Fields
    // that the cloud does not send, such as `EMThreshold`, keep their values.
    const auto maxDuration = readNumber<float>(record.maxDuration);
    if (!maxDuration) throw std::invalid_argument("the maxDuration of the song " + record.songId + " is no number");
    song.maxDuration = *maxDuration;
    song.title = record.title;
    song.artist = record.artist;
    song.starsToUnlock = record.starsToUnlock;
    song.songId = record.songId;
    song.offsetTime = record.offsetTime;
    // A song lacking either address cannot be downloaded, so it is marked as coming with the game
    // and `isLocalSong` holds for it.
    song.revision =
        record.urlAudio.empty() || record.urlTrack.empty() ? SongData::BUILDIN_SONG_REVISION : record.revision;
    song.type = record.type;
    song.isNewSong = record.isNewSong;
    song.star1 = record.star1;
    song.star2 = record.star2;
    song.star3 = record.star3;
    song.sortIndex = record.sortIndex;
    song.price = record.price;
    // The id "abc" gives "songs/abc", from which `notePath` makes "songs/abc.mid" in the data
    // folder.
    song.file = song.mp3 = "songs/" + record.songId;
    song.isEncrypted = true;
}

int starsUnderOrder(const SongData& song, int order) {
    switch (order) {
        case 1: return song.star1;
        case 2: return song.star2;
        case 3: return song.star3;
        // Any other order returns the present value, so `sortSongList` leaves the stars unchanged.
        default: return song.starsToUnlock;
    }
}

}  // namespace

SongData SongData::fromCloud(const Parse::Song& record) {
    SongData song;
    copyCloudRecord(record, song);
    return song;
}

std::optional<std::filesystem::path> SongData::notePath() const {
    return pathInside(dataDir(), file + ".mid");
}

std::optional<std::filesystem::path> SongData::audioPath() const {
    return pathInside(dataDir(), mp3 + ".mp3");
}

std::vector<SongRef>& SongData::songList() {
    return state<Catalogue>().songList;
}

std::vector<SongRef>& SongData::pendingNewSongs() {
    return state<Catalogue>().pendingNewSongs;
}

SongRef SongData::find(std::string_view songId) {
    for (const SongRef& song : songList()) {
        if (song->songId == songId) return song;
    }
    return nullptr;
}

void SongData::buildSongList(std::string_view text) {
    // Cleared before the check, so an empty text leaves an empty catalogue without even the cached
    // songs.
    songList().clear();
    if (text.empty()) return;
    for (SongData& song : CatalogueFormats::readCatalogue(text)) {
        // The catalogue text has no column for the duration, so the limit comes from the remote
        // configuration.
        song.maxDuration = RemoteConfig::getInstance().getMaxDurationOfSong(song.songId);
        songList().push_back(std::make_shared<SongData>(std::move(song)));
    }
    // The cached songs must be in the list before the sort, or they would stay at its end.
    loadNewSongsCached();
    sortSongList();
    checkToReorderSongs();
}

void SongData::loadNewSongsCached() {
    auto list = CatalogueFormats::readNewSongs(Prefs::getString(PREFS_NEW_SONGS));
    if (!list) return;
    for (SongData& cached : list->newSongs) {
        // For a known song only the flag is taken over, and the rest of the cached record is
        // dropped. As `find` also sees songs appended in this loop, an id that occurs twice in the
        // cache is added once.
        if (const SongRef known = find(cached.songId)) {
            known->isNewSong = true;
        } else {
            songList().push_back(std::make_shared<SongData>(std::move(cached)));
        }
    }
}

void SongData::sortSongList() {
    const int order = RemoteConfig::getInstance().getConfigStarOrder();
    // The comparison below reads `starsToUnlock`, so each song needs its value for the chosen
    // order first. Under order 2, a song with `star2` at 40 unlocks at 40.
    for (const SongRef& song : songList()) song->starsToUnlock = starsUnderOrder(*song, order);
    // Equal stars fall back on `sortIndex`, and songs equal in both keep their order. Pairs (10,
    // 2), (10, 1) and (5, 9) end up as (5, 9), (10, 1), (10, 2).
    std::stable_sort(songList().begin(), songList().end(), [](const SongRef& left, const SongRef& right) {
        return std::tie(left->starsToUnlock, left->sortIndex) < std::tie(right->starsToUnlock, right->sortIndex);
    });
}

std::vector<SongRef> SongData::parseSongListFromServer(std::string_view json) {
    const auto records = Parse::readSongList(json);
    if (!records) throw std::invalid_argument("the song list cannot be read");
    std::vector<SongRef> unknown;
    for (const Parse::Song& record : *records) {
        if (const SongRef known = find(record.songId)) {
            copyCloudRecord(record, *known);
            known->fromBuiltin = true;
            continue;
        }
        // The returned list and `pendingNewSongs` share this record, so a change made through one
        // shows in the other.
        const SongRef song = unknown.emplace_back(std::make_shared<SongData>(fromCloud(record)));
        if (song->isNewSong && !SongHelper::isNewSongInstalled(*song)) {
            SongHelper::setUnplayedForNewSong(*song);
            pendingNewSongs().push_back(song);
        }
    }
    return unknown;
}

void SongData::AddToListNewSong(const SongData& song) {
    const std::string json = Prefs::getString(PREFS_NEW_SONGS);
    const auto stored = CatalogueFormats::readNewSongs(json);
    // An empty text is the normal state before the first new song and earns no warning. An
    // unreadable one is replaced by a list holding just this song.
    if (!stored && !json.empty()) logWarning("parse current new song error: the text is no list of songs");
    auto list = stored.value_or(CatalogueFormats::ListNewSong{});
    for (const SongData& cached : list.newSongs) {
        // The first cached record of an id stays, and nothing is written.
        if (cached.songId == song.songId) return;
    }
    list.newSongs.push_back(song);
    Prefs::setString(PREFS_NEW_SONGS, CatalogueFormats::writeNewSongs(list));
    Prefs::save();
}

SongData::Slots& SongData::songLocal() {
    return state<Catalogue>().songLocal;
}

void SongData::LoadSongLocal() {
    const std::string json = Prefs::getString(PREFS_LOCAL_SONGS);
    const auto stored = CatalogueFormats::readSlots(json);
    if (!stored && !json.empty()) logWarning("The stored list of imported songs cannot be read");
    songLocal() = stored.value_or(Slots{});
    // Only a list that the store holds whole tells which copies no song needs any longer.
    const bool listIsKnown = stored || !Prefs::has(PREFS_LOCAL_SONGS);
    // Unreadable text leaves the slots empty too. Removing files on that ground would take the
    // copies of songs that are still imported, so trouble with the store also skips the clean-up.
    if (listIsKnown && !Prefs::problem() && !Prefs::setAsideAs()) ImportCopies::removeUnlisted(songLocal());
}

void SongData::SaveSongLocal() {
    Prefs::setString(PREFS_LOCAL_SONGS, CatalogueFormats::writeSlots(songLocal()));
}

void SongData::AddNewSongLocal(SongRef song) {
    Slots& slots = songLocal();
    // Moving from the back keeps each slot from being overwritten before it has moved on. With A
    // to E in the slots, a new N gives N, A, B, C, D, and E drops out.
    std::move_backward(slots.begin(), slots.end() - 1, slots.end());
    slots.front() = std::move(song);
    SaveSongLocal();
}

void SongData::ChangeIsConvert(std::string_view songId) {
    for (const SongRef& song : songLocal()) {
        if (!song || song->songId != songId) continue;
        song->isNewSong = false;
        // Until now `file` held the full path of the picked file. From here on it names the note
        // file next to the audio, and `Score` looks up the song under this new key.
        song->file = song->mp3;
        break;
    }
    // Runs even when no slot had the id, which just writes the same list again.
    SaveSongLocal();
}

}  // namespace vrillo
