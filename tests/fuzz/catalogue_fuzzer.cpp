/*
 * Feeds any text to the catalogue readers and demands that what was read can be written and read
 * again.
 */
#include "fuzz.h"
#include "music/catalogue/catalogue_formats.h"
#include "music/catalogue/cloud_song.h"

void vrillo::fuzz(ByteView input) {
    using namespace CatalogueFormats;
    const std::string_view text = asText(input);

    // The lenient reader yields rows for any text, so their number must survive the round trip.
    const ListNewSong rows{readCatalogue(text)};
    const auto readBack = readNewSongs(writeNewSongs(rows));
    mustHold(readBack && readBack->newSongs.size() == rows.newSongs.size());

    if (const auto list = readNewSongs(text)) mustHold(readNewSongs(writeNewSongs(*list)).has_value());
    if (const auto slots = readSlots(text)) mustHold(readSlots(writeSlots(*slots)).has_value());
    Parse::readSongList(text);
}
