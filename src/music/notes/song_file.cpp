/*
 * Loads a song's note file, decrypts it if the song is imported, and passes the plain bytes to
 * fromNoteFile with the limits from the song and the remote settings; a failed step throws.
 */
#include <stdexcept>

#include "core/settings/remote_config.h"
#include "engine/base/log.h"
#include "music/catalogue/song_data.h"
#include "music/crypto/prx_dex_compiler.h"
#include "music/notes/song_model.h"

namespace vrillo::SongModel {

Song Song::GenerateSongFromFile(const SongData& songData) {
    logInfo("File {}", songData.file);
    const auto path = songData.notePath();
    std::error_code error;
    // On failure file_size returns the largest possible value, so `!error` is needed to keep an
    // unreadable size from being reported as too large.
    if (path && std::filesystem::file_size(*path, error) > MAX_NOTE_FILE_BYTES && !error) {
        throw std::runtime_error("The note file is too large to be a course");
    }
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes) throw std::runtime_error("The note file is missing");
    if (songData.isImported()) bytes = PrxDexCompiler::DecryptMidi(*bytes);
    if (!bytes) throw std::runtime_error("The note file does not decrypt");

    const RemoteConfig& settings = RemoteConfig::getInstance();
    return fromNoteFile(*bytes, {songData.maxDuration, settings.defaultFirstCheckpointPercent,
                                 settings.defaultSecondCheckpointPercent});
}

}  // namespace vrillo::SongModel
