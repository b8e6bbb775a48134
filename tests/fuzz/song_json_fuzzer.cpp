/*
 * Demands that a song read from any JSON survives writing and rereading.
 */
#include "fuzz.h"
#include "music/notes/song_model.h"

void vrillo::fuzz(ByteView input) {
    if (const auto song = SongModel::Song::fromJson(asText(input))) {
        mustHold(SongModel::Song::fromJson(song->toJson()).has_value());
    }
}
