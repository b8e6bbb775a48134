#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace vrillo {
struct SongData;
}

/// What a run is laid out from. The field names are also the member names of the JSON form; times are in seconds.
namespace vrillo::SongModel {

struct Header {
    float PPQ = 0;
    std::vector<int> timeSignature;
    float bpm = 0;
    std::string name;
};

/// One controller change.
struct Event {
    int number = 0;
    float time = 0;
    float value = 0;
};

struct Note {
    std::string name;
    int midi = 0;
    float time = 0;
    float velocity = 127;
    float duration = 0;
};

struct Track {
    float startTime = 0;
    float duration = 0;
    int length = 0;
    /// In time order; the index is the note index of the run.
    std::vector<Note> notes;
    std::map<std::string, std::vector<Event>> controlChanges;
    int id = 0;
    int instrumentNumber = 0;
    std::string instrument;
    std::string instrumentFamily;
    int channelNumber = 0;
    bool isPercussion = false;
    /// The note indices of the three checkpoints. The JSON form may leave them out.
    std::vector<int> checkPoints;
};

/// How a note file is cut to a run.
struct TrackRules {
    /// Later notes are dropped; 0 keeps all.
    float maxDuration = 0;
    float firstCheckpointPercent = 0.33f;
    float secondCheckpointPercent = 0.66f;
};

struct Song {
    static constexpr std::size_t mainTrackIndex = 0;
    /// A note file is a few kilobytes; one of hours of notes a tenth of a second apart is below a megabyte. Anything
    /// larger is no course, and is not read.
    static constexpr std::uintmax_t MAX_NOTE_FILE_BYTES = 16 * 1024 * 1024;

    std::optional<Header> header;
    float startTime = 0;
    float duration = 0;
    std::vector<Track> tracks;

    const Track& mainTrack() const { return tracks.at(mainTrackIndex); }

    /// Reads the song's note file in the data folder, decrypting an imported one. Fails as `fromNoteFile` does, and
    /// without reading it when the file is larger than `MAX_NOTE_FILE_BYTES`.
    static Song GenerateSongFromFile(const SongData& songData);
    /// The model of a plain note file: one track with at least one note. Throws `std::runtime_error` otherwise.
    static Song fromNoteFile(ByteView bytes, const TrackRules& rules = {});
    /// Throws `std::runtime_error` when the bytes give no note list.
    static void parseNotesToTrack(Track& track, ByteView bytes, const TrackRules& rules);
    /// Where the last listed note of a track ends, at the latest. Throws `std::runtime_error` on an empty track.
    static float calculateSongDuration(const Song& song);

    /// Nothing, and a line in the log, for a text that is no song. Safe to call from any thread.
    static std::optional<Song> fromJson(std::string_view text);
    std::string toJson() const;
};

}  // namespace vrillo::SongModel
