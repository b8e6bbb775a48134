#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "music/analysis/song_analysis.h"
#include "music/midi/midi_file.h"

/// Turns the onsets of an analysis into a note file.
namespace vrillo::MidiCreator {

constexpr std::uint16_t TICKS_PER_QN = 96;

struct NoteData {
    /// 100, 101 or 102 for the low, mid and high band.
    int noteKey = 0;
    /// Seconds.
    float atTime = 0;
};

/// Onset times in seconds: of the low, the mid and the high band.
using TimeNotes = std::array<std::vector<float>, 3>;

/// Which onsets become notes. The defaults are those of an import.
struct NoteRules {
    /// An onset is taken for its rank, or for a strength within the range.
    float minRank = 4;
    float minStrength = 5;
    float maxStrength = 20;
    /// Earlier notes are cut; seconds.
    float skipTime = 0.5f;

    bool takes(const Onset& onset) const;
};

TimeNotes collectTimeNotes(const SongAnalysis& analysis, const NoteRules& rules);
/// The thinned notes without those before `skipTime`.
std::vector<NoteData> notesAfterLeadIn(const TimeNotes& timeNotes, float skipTime);

namespace MidiUtils {

/// Merges the bands in time order and drops the notes less than `minDelta` behind the last one kept.
std::vector<NoteData> ConvertToNoteDatasQYX(const TimeNotes& timeNotes, float minDelta);
midi::MidiTrack NoteDataToMidiTrackQYX(std::span<const NoteData> noteDatas, std::uint16_t ticksPerQn,
                                       std::uint32_t microsPerQn);
/// The note file, with a conductor track and one of notes. Throws when it cannot be written.
Bytes noteFileBytes(std::span<const NoteData> noteDatas, std::uint16_t ticksPerQn = TICKS_PER_QN,
                    std::uint32_t microsPerQn = midi::DEFAULT_MICROS_PER_QN);
/// Replaces the file whole. On a failure, which is logged, it stays as it was.
[[nodiscard]] bool NoteDataToFileMidiQYX(const std::filesystem::path& pathFile, std::span<const NoteData> noteDatas,
                                         std::uint16_t ticksPerQn = TICKS_PER_QN,
                                         std::uint32_t microsPerQn = midi::DEFAULT_MICROS_PER_QN);

}  // namespace MidiUtils
}  // namespace vrillo::MidiCreator
