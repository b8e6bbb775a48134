#pragma once

#include <vector>

#include "core/app/game_system.h"
#include "music/catalogue/song_data.h"

/// Which songs the song book puts before the player.
namespace vrillo::SongChoice {

/// For the next-song card: the first unlocked song without a score, else the unlocked one with the fewest stars.
/// Empty only for a catalogue of less than two entries.
SongRef nextSong();
/// The star-locked songs whose requirement lies above the first total and not above the second.
std::vector<SongRef> unlockedBetween(int starsBefore, int starsNow);
/// The song that a notification announces; empty for any other notification, and with a log line for a faulty one.
SongRef announcedBy(const GameSystem::Notification& data);

}  // namespace vrillo::SongChoice
