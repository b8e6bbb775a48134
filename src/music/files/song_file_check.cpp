#include "music/files/song_file_check.h"

#include <exception>

#include "engine/audio/mp3.h"
#include "music/notes/song_model.h"

namespace vrillo {
namespace {

constexpr const char* NOTE_FILE = ".mid";
constexpr const char* AUDIO_FILE = ".mp3";

bool givesACourse(ByteView bytes) {
    try {
        SongModel::Song::fromNoteFile(bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool SongFileCheck::isPlayable(const std::filesystem::path& name, ByteView bytes) {
    if (name.extension() == NOTE_FILE) return givesACourse(bytes);
    if (name.extension() == AUDIO_FILE) return Mp3Decoder::beginsWithAudio(bytes);
    return true;
}

bool SongFileCheck::isPlayable(const std::filesystem::path& path) {
    if (path.extension() == AUDIO_FILE) return Mp3Decoder::beginsWithAudio(path);
    const auto bytes = readFile(path);
    return bytes && isPlayable(path, *bytes);
}

}  // namespace vrillo
