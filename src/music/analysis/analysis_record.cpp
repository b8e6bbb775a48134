/*
 * Stores a song's finished analysis as a JSON file and reads it back, field by field as listed
 * here.
 */
#include "music/analysis/analysis_record.h"

#include "core/util/json_record.h"
#include "engine/base/files.h"

namespace vrillo {

VRILLO_JSON_RECORD(Onset, index, strength, rank, time);
// Only the name tells which band this was; its spectrum range stays in `Analysis` and is not
// saved.
VRILLO_JSON_RECORD(AnalysisData, name, magnitude, flux, magnitudeSmooth, magnitudeAvg, onsets);
VRILLO_JSON_RECORD(Beat, length, bpm, index);
VRILLO_JSON_RECORD(Change, index, level);
VRILLO_JSON_RECORD(MidiCreator::SongData, length, analyses, beats, changes);

bool MidiCreator::SongData::Save(const std::filesystem::path& path) const {
    return writeFile(path, asBytes(JsonRecord::write(*this)));
}

std::optional<MidiCreator::SongData> MidiCreator::SongData::Load(const std::filesystem::path& path) {
    return JsonRecord::read<SongData>(readTextFile(path).value_or(""));
}

}  // namespace vrillo
