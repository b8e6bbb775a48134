#pragma once

#include "music/catalogue/song_data.h"

/// The files that the game makes in the data folder for an imported song, named after it: the copy of the picked
/// music, the note file, and what an analysis, a write cut short or a set-aside leaves beside them. A file that a song
/// of the slots is still to be converted from is never removed, wherever it lies.
namespace vrillo::ImportCopies {

/// Removes those of a song that has left the slots, unless a converted song of the slots has the same files.
void removeOf(const SongData& gone, const SongData::Slots& slots);
/// Removes those that belong to no converted song of the slots.
void removeUnlisted(const SongData::Slots& slots);

}  // namespace vrillo::ImportCopies
