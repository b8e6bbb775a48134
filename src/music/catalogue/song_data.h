#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound_manager_impl.h"

namespace vrillo {

namespace Parse {
struct Song;
}

struct SongData;
/// Whoever holds a song of the catalogue shares its record, and so sees it change.
using SongRef = std::shared_ptr<SongData>;

/// One song. The field names are also the member names of its JSON form.
struct SongData {
    static constexpr int BUILDIN_SONG_REVISION = -99;
    static constexpr const char* TYPE_STAR = "stars";
    static constexpr const char* TYPE_DIAMOND = "diamonds";
    static constexpr const char* TYPE_ADS = "ads";
    /// The id of the row that stands for the endless mode.
    static constexpr const char* END_LESS = "EndLess";
    /// An imported song's id is this followed by a number.
    static constexpr const char* IMPORTED_ID_PREFIX = "SongLocal_";
    static constexpr const char* PREFS_NEW_SONGS = "s_new_songs_";
    static constexpr const char* PREFS_LOCAL_SONGS = "LocalSongSaved";

    std::string title;
    std::string artist;
    int starsToUnlock = 0;
    /// The note file in the data folder, without ".mid", and the key of the best score.
    /// Until an imported song is converted, the full path of the picked file.
    std::string file;
    /// The audio file in the data folder, without ".mp3".
    std::string mp3;
    /// Clear only for a placeholder that has neither music nor a note file.
    bool isEncrypted = false;
    float offsetTime = -0.4F;
    /// Notes closer than this, in seconds, get fast platforms.
    float EMThreshold = 0.35F;
    bool fromDevice = false;
    int revision = 0;
    std::string type = TYPE_STAR;
    std::string songId;
    /// In seconds; 0 is no limit.
    float maxDuration = 0;
    bool isNewSong = false;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    int sortIndex = 0;
    /// In diamonds; -1 is none.
    int price = -1;
    /// The cloud list has confirmed this song of the catalogue.
    bool fromBuiltin = false;

    /// Throws when the record's `maxDuration` is no number.
    static SongData fromCloud(const Parse::Song& record);

    /// Its files come with the game.
    bool isLocalSong() const { return revision == BUILDIN_SONG_REVISION; }
    bool isImported() const { return songId.find(IMPORTED_ID_PREFIX) != std::string::npos; }
    /// Nothing when the name would lead outside the data folder.
    std::optional<std::filesystem::path> notePath() const;
    std::optional<std::filesystem::path> audioPath() const;
    operator SongAudio() const { return {mp3, isEncrypted}; }

    // The catalogue

    /// In display order. Copy it before a loop that may sort it or add to it.
    static std::vector<SongRef>& songList();
    /// The first song of the catalogue with that id, if any.
    static SongRef find(std::string_view songId);
    /// Rebuilds the list from the text of "songconfig.txt", merges the cached new songs and sorts.
    static void buildSongList(std::string_view text);
    static void loadNewSongsCached();
    static void sortSongList();
    /// Its reordering is governed by a setting that is always off.
    static void checkToReorderSongs() {}
    /// Updates the songs that the catalogue knows and returns the others. Throws when the reply cannot be read.
    static std::vector<SongRef> parseSongListFromServer(std::string_view json);
    static void AddToListNewSong(const SongData& song);
    /// Songs that the cloud list announced and that the player has yet to be shown.
    static std::vector<SongRef>& pendingNewSongs();

    // Imported songs

    static constexpr std::size_t LOCAL_SLOTS = 5;
    using Slots = std::array<SongRef, LOCAL_SLOTS>;

    /// The newest first; a free slot is empty.
    static Slots& songLocal();
    /// Restores the slots from the preference store, and removes the files that the game made for imports which they
    /// no longer hold.
    static void LoadSongLocal();
    /// Leaves the saving of the store to whoever saves next.
    static void SaveSongLocal();
    static void AddNewSongLocal(SongRef song);
    static void ChangeIsConvert(std::string_view songId);

    // The endless mode

    struct EndlessSong {
        const char* resource;
        int trackIndex;
    };
    static constexpr std::array<EndlessSong, 3> endlessSongData{{{"song1", 0}, {"song2", 0}, {"song3", 0}}};
};

}  // namespace vrillo
