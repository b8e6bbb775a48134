#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "music/analysis/band_analysis.h"
#include "music/analysis/beat_tracker.h"
#include "music/analysis/segmenter.h"

namespace vrillo::MidiCreator {

/// A finished analysis, as the analyser's cache keeps it.
struct SongData {
    /// Frames.
    int length = 0;
    std::vector<AnalysisData> analyses;
    std::vector<Beat> beats;
    std::vector<Change> changes;

    /// Replaces the file. A failure is logged.
    bool Save(const std::filesystem::path& path) const;
    /// Nothing when the file is missing or damaged.
    static std::optional<SongData> Load(const std::filesystem::path& path);
};

}  // namespace vrillo::MidiCreator
