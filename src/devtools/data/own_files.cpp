/*
 * Clears the data folder by recognition: it lists the folder itself and two subfolders, goes no
 * deeper, and deletes just the files whose names it can attribute to the game. Songs are matched
 * against the song list and the record of fetched ones, translations against the built-in files,
 * and a few other names directly.
 */
#include "devtools/data/own_files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/constant.h"
#include "devtools/data/data_song_creator.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

constexpr const char* CLOUD_SONGS_FOLDER = "songs";

/// `name` is without its extension.
bool isOwnSong(const std::string& name) {
    const std::string_view prefix = SongData::IMPORTED_ID_PREFIX;
    // Under this prefix the digits alone decide, and neither the song list nor the record of
    // fetched songs is asked.
    if (name.starts_with(prefix)) return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    const auto hasThatFile = [&](const SongRef& song) { return song->file == name; };
    return std::ranges::any_of(SongData::songList(), hasThatFile) || SongHelper::wasEverFetched({.file = name});
}

/// `file` is relative to the data folder.
bool isOwnFile(fs::path file) {
    // What a write or an import that was cut short leaves behind, and a song file that was set aside.
    while (file.extension() == ".part" || file.extension() == ".plain" || file.extension() == ".damaged") {
        // Takes off one ending at a time: "a.mp3.part" becomes "a.mp3" and is then judged as a
        // song.
        file.replace_extension();
    }

    // The subfolder stays part of the name, so "songs/a.mp3" is looked up as "songs/a".
    if (file.extension() == ".mid" || file.extension() == ".mp3") return isOwnSong(file.replace_extension().string());
    if (file.parent_path() == Constant::LOCALIZATION_FOLDER) return fileExists(builtinDir() / file);
    return file == "screenshot.png" || file == DataSongCreator::FILE_NAME ||
           file.string().starts_with("prefs.db.damaged");
}

/// Gives whether there were any.
bool deleteOwnFilesIn(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> own;
    for (const fs::path& path : fs::directory_iterator(dataDir() / folder, error)) {
        if (fileExists(path) && isOwnFile(folder / path.filename())) own.push_back(path);
    }
    // Deleting waits until the listing is done, as it is unspecified whether a running iterator
    // sees changes to its directory.
    for (const fs::path& path : own) {
        if (!fs::remove(path, error)) logError("Cannot delete {}: {}", path.string(), error.message());
    }
    return !own.empty();
}

}  // namespace

void deleteOwnFiles() {
    deleteOwnFilesIn({});
    for (const char* folder : {CLOUD_SONGS_FOLDER, Constant::LOCALIZATION_FOLDER}) {
        const fs::path path = dataDir() / folder;
        std::error_code stillInUse;
        // Removing a directory that still holds something fails, so other files keep it in place
        // and that error is ignored. A link is left alone because the removal would take the link
        // itself.
        if (deleteOwnFilesIn(folder) && !fs::is_symlink(path, stillInUse)) fs::remove(path, stillInUse);
    }
}

}  // namespace vrillo
