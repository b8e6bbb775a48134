#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "music/catalogue/song_data.h"

/// The texts in which songs are kept. The JSON readers give nothing for a text that they cannot read.
namespace vrillo::CatalogueFormats {

/// The rows of "songconfig.txt". A line that cannot be read is logged and ends the list.
std::vector<SongData> readCatalogue(std::string_view text);

/// The cache of songs announced as new.
struct ListNewSong {
    std::vector<SongData> newSongs;
};
std::optional<ListNewSong> readNewSongs(std::string_view json);
std::string writeNewSongs(const ListNewSong& list);

std::optional<SongData::Slots> readSlots(std::string_view json);
std::string writeSlots(const SongData::Slots& slots);

}  // namespace vrillo::CatalogueFormats
