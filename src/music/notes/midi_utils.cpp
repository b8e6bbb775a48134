/*
 * Turns the bytes of a note file into a thinned list of notes. GetNotes picks a track and hands it
 * to MidiToNoteData, which has groupByStart merge the notes that start together and then drops
 * groups that follow too closely. An unreadable file or one without notes gives an empty optional,
 * which callers must tell apart from an empty list.
 */
#include "music/notes/midi_utils.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "music/midi/midi_file_reader.h"
#include "music/notes/conversion_log.h"

namespace vrillo::MidiUtils {
namespace {

/// Seconds; a gap must be longer than this.
constexpr float MIN_NOTE_GAP = 0.35f;

// `first` points into the track's messages, so the track must outlive the chord and stay
// unchanged.
struct Chord {
    const midi::NoteOnEvent* first = nullptr;
    int size = 0;
};

std::vector<Chord> groupByStart(const midi::MidiTrack& track, std::span<const float> specialKeys) {
    const auto isSpecial = [&](const midi::NoteOnEvent* note) {
        return std::ranges::find(specialKeys, static_cast<float>(note->Key)) != specialKeys.end();
    };
    std::vector<Chord> chords;
    std::unordered_map<float, std::size_t> chordAt;
    for (const midi::IMidiMessage& message : track.Messages) {
        const auto* note = std::get_if<midi::NoteOnEvent>(&message);
        if (!note) continue;
        // Holds an index and not a pointer, since `chords` may reallocate as it grows. For a start
        // time already seen, try_emplace keeps the old index. Times must be exactly equal to share
        // a chord.
        const auto [position, isNew] = chordAt.try_emplace(note->atTime, chords.size());
        if (isNew) chords.push_back({note});
        Chord& chord = chords[position->second];
        // The first special note displaces an ordinary one; a later special note no longer does.
        if (isSpecial(note) && !isSpecial(chord.first)) chord.first = note;
        ++chord.size;
    }
    return chords;
}

bool hasNotes(const midi::MidiTrack& track) {
    return std::ranges::find(track.Messages, midi::EventType::NoteOn, midi::Type) != track.Messages.end();
}

}  // namespace

std::optional<std::vector<NoteData>> GetNotes(ByteView bytes) {
    const auto file = midi::MidiFileReader::FromBytes(bytes);
    if (!file) {
        ConversionLog::write("[GetNotes] Ex: MidiFile Null", true);
        return std::nullopt;
    }
    const auto track = std::ranges::find_if(file->Tracks(), hasNotes);
    if (track == file->Tracks().end()) {
        ConversionLog::write("[GetNotes] Ex: MidiTrack Null", true);
        return std::nullopt;
    }
    auto notes = MidiToNoteData(*track);
    // An empty list is logged as an error but still returned.
    ConversionLog::write(fmt::format("[GetNotes]: Total: {} Difficulty: ", notes.size()), notes.empty());
    return notes;
}

std::vector<NoteData> MidiToNoteData(const midi::MidiTrack& track, std::span<const float> specialKeys) {
    std::vector<NoteData> notes;
    try {
        float last = 0;
        for (const Chord& chord : groupByStart(track, specialKeys)) {
            const midi::NoteOnEvent& note = *chord.first;
            // The gap counts from the last kept entry, not from the last chord. With starts at
            // 0.5, 0.8 and 1.0, 0.8 is dropped (0.3 after 0.5) and 1.0 is kept (0.5 after 0.5). As
            // `last` begins at 0, a chord within the first 0.35 seconds is dropped too.
            if (note.atTime - last > MIN_NOTE_GAP) {
                notes.push_back({.timeAppear = note.atTime,
                                 .duration = static_cast<float>(note.Duration),
                                 .stringIndex = note.Key,
                                 .noteOrder = chord.size});
                last = note.atTime;
            }
        }
    } catch (const std::exception& failure) {
        // What was grouped before the failure still makes a song.
        logInfo("MidiToNoteData: {}", failure.what());
    }
    return notes;
}

}  // namespace vrillo::MidiUtils
