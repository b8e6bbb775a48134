#pragma once

#include <filesystem>

#include "engine/routines/routine.h"
#include "music/catalogue/song_data.h"
#include "screens/songbook/songbook.h"

namespace vrillo {

/// Takes an MP3 file of the player's into the song book, or refuses a file that is no MP3 music. It is analysed when it
/// is first played or previewed.
class SongImport : public SongbookPart {
public:
    /// How many files have been imported so far.
    static constexpr const char* PREFS_IMPORT_COUNT = "PickLocalID";

    void ImportLocalSong();

private:
    /// The file is read in the background: it may lie on a slow disk.
    Routine addIfMusic(std::filesystem::path path);
    void add(const std::filesystem::path& path);
    /// Once the list without it has been saved, so that a list which could not be saved keeps its files.
    static Routine removeFilesOf(SongRef gone);
};

}  // namespace vrillo
