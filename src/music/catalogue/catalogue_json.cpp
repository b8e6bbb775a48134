/*
 * Turns songs, the cache of new songs and the slots of imported songs into JSON and back. The
 * slots pass through a list of optional songs, because `SongData::Slots` holds shared pointers and
 * may have gaps.
 */
#include <utility>

#include "core/util/json_record.h"
#include "music/catalogue/catalogue_formats.h"

namespace vrillo {

VRILLO_JSON_RECORD(SongData, title, artist, starsToUnlock, file, mp3, isEncrypted, offsetTime, EMThreshold, fromDevice,
                   revision, type, songId, maxDuration, isNewSong, star1, star2, star3, sortIndex, price, fromBuiltin);
VRILLO_JSON_RECORD(CatalogueFormats::ListNewSong, newSongs);

namespace {

using StoredSlots = std::vector<std::optional<SongData>>;

}  // namespace

std::optional<CatalogueFormats::ListNewSong> CatalogueFormats::readNewSongs(std::string_view json) {
    return JsonRecord::read<ListNewSong>(json);
}

std::string CatalogueFormats::writeNewSongs(const ListNewSong& list) {
    return JsonRecord::write(list);
}

std::optional<SongData::Slots> CatalogueFormats::readSlots(std::string_view json) {
    auto stored = JsonRecord::read<StoredSlots>(json);
    if (!stored) return std::nullopt;
    SongData::Slots slots;
    // A stored list of another length is fitted to the slots: surplus entries are dropped, missing
    // ones become empty. Two stored songs leave slots 2 to 4 free.
    stored->resize(slots.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (auto& song = (*stored)[slot]) slots[slot] = std::make_shared<SongData>(std::move(*song));
    }
    return slots;
}

std::string CatalogueFormats::writeSlots(const SongData::Slots& slots) {
    StoredSlots stored;
    // Gaps are written as well, so a song in slot 2 returns to slot 2 even when slot 1 is free.
    for (const SongRef& song : slots) stored.push_back(song ? std::optional(*song) : std::nullopt);
    return JsonRecord::write(stored);
}

}  // namespace vrillo
