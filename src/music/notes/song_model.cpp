/*
 * Builds the one-track song model from a plain note file. fromNoteFile first fills the track
 * through parseNotesToTrack and then takes the song's length from it, so the duration reflects the
 * notes left after the cut.
 */
#include "music/notes/song_model.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "music/notes/midi_utils.h"

namespace vrillo::SongModel {

Song Song::fromNoteFile(ByteView bytes, const TrackRules& rules) {
    Song song;
    parseNotesToTrack(song.tracks.emplace_back(), bytes, rules);
    song.duration = calculateSongDuration(song);
    logInfo("song duration = {}", song.duration);
    return song;
}

void Song::parseNotesToTrack(Track& track, ByteView bytes, const TrackRules& rules) {
    const auto entries = MidiUtils::GetNotes(bytes);
    logInfo("Midi Utils Get note Sukses");
    track.notes.clear();
    if (!entries) throw std::runtime_error("The note file is unreadable or has no notes");

    for (const NoteData& entry : *entries) {
        // A note that starts exactly at the limit stays, even if it ends later.
        if (rules.maxDuration != 0 && entry.timeAppear > rules.maxDuration) continue;
        track.notes.push_back({.midi = entry.nodeID, .time = entry.timeAppear, .duration = entry.duration});
    }
    const int count = static_cast<int>(track.notes.size());
    const auto noteAt = [count](float percent) { return static_cast<int>(percent * static_cast<float>(count)); };
    // Fractions are cut off: 10 notes with 0.33 and 0.66 give 3, 6 and 9. The last checkpoint is
    // the last note.
    track.checkPoints = {noteAt(rules.firstCheckpointPercent), noteAt(rules.secondCheckpointPercent), count - 1};
}

float Song::calculateSongDuration(const Song& song) {
    float end = 0;
    for (const Track& track : song.tracks) {
        // Guards the calls of back() below, and rejects a file whose notes were all dropped.
        if (track.notes.empty()) throw std::runtime_error("The song has no playable note");
        end = std::max(end, track.notes.back().time + track.notes.back().duration);
    }
    return end;
}

}  // namespace vrillo::SongModel
