#pragma once

#include <filesystem>

#include "screens/songbook/songbook.h"

namespace vrillo {

/// Takes an MP3 file of the player's into the song book. It is analysed when it is first played or previewed.
class SongImport : public SongbookPart {
public:
    /// How many files have been imported so far.
    static constexpr const char* PREFS_IMPORT_COUNT = "PickLocalID";

    void ImportLocalSong();

private:
    void add(const std::filesystem::path& path) const;
};

}  // namespace vrillo
