/*
 * Picks onsets from the three bands of an analysis, merges them into one thinned list of notes and
 * encodes that as a MIDI file. `collectTimeNotes` filters, `notesAfterLeadIn` merges and cuts, and
 * the functions in `MidiUtils` turn the notes into ticks, bytes and a file. The place of a band in
 * `TimeNotes` decides its key, so the order low, mid, high must hold throughout.
 */
#include "music/analysis/midi_creator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/files.h"
#include "music/midi/midi_file_writer.h"

namespace vrillo::MidiCreator {
namespace {

constexpr int LOW_BAND_KEY = 100;
// In MIDI a note-on with velocity 0 means note off, so 1 is the lowest that still starts a note.
constexpr std::uint8_t NOTE_VELOCITY = 1;
/// Seconds.
constexpr float MIN_NOTE_GAP = 0.1f;

}  // namespace

bool NoteRules::takes(const Onset& onset) const {
    // By default, rank 4 passes at any strength, while an onset still at rank 0 needs a strength
    // from 5 to 20.
    return static_cast<float>(onset.rank) >= minRank ||
           (onset.strength >= minStrength && onset.strength <= maxStrength);
}

TimeNotes collectTimeNotes(const SongAnalysis& analysis, const NoteRules& rules) {
    const auto timesOf = [&](const AnalysisData& band) {
        std::vector<float> times;
        for (const Onset& onset : band.onsets) {
            if (rules.takes(onset)) times.push_back(onset.time);
        }
        return times;
    };
    return {timesOf(analysis.low()), timesOf(analysis.mid()), timesOf(analysis.high())};
}

std::vector<NoteData> notesAfterLeadIn(const TimeNotes& timeNotes, float skipTime) {
    auto notes = MidiUtils::ConvertToNoteDatasQYX(timeNotes, MIN_NOTE_GAP);
    // Cut after the thinning, so an early note still counts: with a skip of 0.5, a note at 0.45
    // first removes one at 0.52 and is then cut itself.
    std::erase_if(notes, [skipTime](const NoteData& note) { return note.atTime < skipTime; });
    return notes;
}

namespace MidiUtils {

std::vector<NoteData> ConvertToNoteDatasQYX(const TimeNotes& timeNotes, float minDelta) {
    std::vector<NoteData> merged;
    for (int band = 0; band < std::ssize(timeNotes); ++band) {
        for (const float time : timeNotes[band]) merged.push_back({LOW_BAND_KEY + band, time});
    }
    // Stable, so at equal times the lower band comes first and is the one kept.
    std::ranges::stable_sort(merged, {}, &NoteData::atTime);

    std::vector<NoteData> kept;
    for (const NoteData& note : merged) {
        // Measured from the last note kept, not the last seen: of 0, 0.06 and 0.12 with a gap of
        // 0.1, the first and third stay.
        if (kept.empty() || note.atTime - kept.back().atTime >= minDelta) kept.push_back(note);
    }
    return kept;
}

midi::MidiTrack NoteDataToMidiTrackQYX(std::span<const NoteData> noteDatas, std::uint16_t ticksPerQn,
                                       std::uint32_t microsPerQn) {
    midi::MidiTrack track;
    for (const NoteData& note : noteDatas) {
        // The nearest tick to the absolute time: truncating a delta or the time would put the notes behind the music.
        const std::int64_t tick = std::llround(note.atTime * 1e6 / microsPerQn * ticksPerQn);
        // Notes must be in time order, as a negative difference would wrap to a huge delta. At 96
        // ticks and 500000 microseconds per quarter, 0.5 s is tick 96.
        track.Messages.emplace_back(midi::NoteOnEvent{.DeltaTime = static_cast<std::uint32_t>(tick - track.TotalTicks),
                                                      .Key = static_cast<std::uint8_t>(note.noteKey),
                                                      .Velocity = NOTE_VELOCITY});
        track.TotalTicks = tick;
    }
    return track;
}

Bytes noteFileBytes(std::span<const NoteData> noteDatas, std::uint16_t ticksPerQn, std::uint32_t microsPerQn) {
    midi::MidiTrack conductor;
    conductor.Messages = {midi::TempoEvent{.MicrosPerQn = microsPerQn},
                          midi::TimeSignature{.ClocksPerTick = 1, .ThirtySecondNotesPer24Clocks = 1}};
    const midi::MidiFile file(midi::MidiFormat::Single,
                              {conductor, NoteDataToMidiTrackQYX(noteDatas, ticksPerQn, microsPerQn)}, ticksPerQn);
    std::ostringstream bytes;
    midi::MidiFileWriter::WriteSMF(file, bytes);
    const ByteView written = asBytes(bytes.view());
    // Copied out, because the view ends with the stream.
    return {written.begin(), written.end()};
}

bool NoteDataToFileMidiQYX(const std::filesystem::path& pathFile, std::span<const NoteData> noteDatas,
                           std::uint16_t ticksPerQn, std::uint32_t microsPerQn) {
    Bytes bytes;
    try {
        bytes = noteFileBytes(noteDatas, ticksPerQn, microsPerQn);
    } catch (const std::exception&) {
        return false;
    }
    return writeFile(pathFile, bytes);
}

}  // namespace MidiUtils
}  // namespace vrillo::MidiCreator
