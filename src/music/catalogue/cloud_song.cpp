/*
 * Reads the backend's song list through the JSON mapping declared for `Parse::Song`.
 */
#include "music/catalogue/cloud_song.h"

#include "music/catalogue/cloud_song_json.h"

namespace vrillo {

std::optional<std::vector<Parse::Song>> Parse::readSongList(std::string_view reply) {
    return JsonRecord::readResult<std::vector<Song>>(reply);
}

}  // namespace vrillo
