#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vrillo {

/// Writes the catalogue of a folder of audio files into the data folder.
class DataSongCreator : public Component {
public:
    /// Its content is comma-separated all the same.
    static constexpr const char* FILE_NAME = "SongData.json";

    /// Set it to have the file written in the next frame.
    bool CreateDataFile = false;
    std::string FolderFile;

    void onFrame() override;
};

}  // namespace vrillo
