/*
 * Converts songs to JSON text and back through JsonRecord, with one field list for each type of
 * the model.
 */
#include "core/util/json_record.h"
#include "engine/base/log.h"
#include "music/notes/song_model.h"

namespace vrillo {

// The field names are also the member names in the JSON, so renaming a field breaks the match with
// texts written under the old name.
VRILLO_JSON_RECORD(SongModel::Header, PPQ, timeSignature, bpm, name);
VRILLO_JSON_RECORD(SongModel::Event, number, time, value);
VRILLO_JSON_RECORD(SongModel::Note, name, midi, time, velocity, duration);
VRILLO_JSON_RECORD(SongModel::Track, startTime, duration, length, notes, controlChanges, id, instrumentNumber,
                   instrument, instrumentFamily, channelNumber, isPercussion, checkPoints);
VRILLO_JSON_RECORD(SongModel::Song, header, startTime, duration, tracks);

std::optional<SongModel::Song> SongModel::Song::fromJson(std::string_view text) {
    auto song = JsonRecord::read<Song>(text);
    if (!song) logError("The text is not a song in JSON");
    return song;
}

std::string SongModel::Song::toJson() const {
    return JsonRecord::write(*this);
}

}  // namespace vrillo
