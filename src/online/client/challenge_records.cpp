/*
 * Finds a song's place in a season and reads or totals the player's scores by that place.
 */
#include "online/client/challenge_records.h"

#include <algorithm>
#include <limits>

namespace vrillo::Parse {

int& MyRecord::score(int songNumber) {
    if (songNumber == 1) return score1;
    return songNumber == 2 ? score2 : score3;
}

int MyRecord::total() const {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, since three large scores could overflow an int before the clamp is
    // applied.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{score1} + score2 + score3, Limits::min(), Limits::max()));
}

int ChallengeData::songNumber(std::string_view songId) const {
    if (songId == song1.songId) return 1;
    if (songId == song2.songId) return 2;
    return songId == song3.songId ? 3 : 0;
}

}  // namespace vrillo::Parse
