#include "music/analysis/analysis_record.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"

namespace vrillo {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Onset, index, strength, rank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnalysisData, name, magnitude, flux, magnitudeSmooth, magnitudeAvg, onsets)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Beat, length, bpm, index)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Change, index, level)

namespace MidiCreator {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SongData, length, analyses, beats, changes)

bool SongData::Save(const std::filesystem::path& path) const {
    return writeFile(path, asBytes(nlohmann::json(*this).dump()));
}

std::optional<SongData> SongData::Load(const std::filesystem::path& path) {
    try {
        return nlohmann::json::parse(readTextFile(path).value_or("")).get<SongData>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace MidiCreator
}  // namespace vrillo
