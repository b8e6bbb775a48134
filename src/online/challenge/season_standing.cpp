/*
 * Works out the player's score, rank and reward from the season passed in, and keeps no state. The
 * rank from getMyRank goes into calculateRewardIndex, whose index then selects the tier for the
 * label functions. Tiers are expected in rising order of range, the first rank each one covers.
 * The label functions need a valid index, so NO_TIER must be caught before them.
 */
#include "online/challenge/season_standing.h"

#include <algorithm>
#include <cstdint>

#include "core/localisation/phrase.h"
#include "engine/base/log.h"

namespace vrillo::SeasonStanding {
namespace {

/// Ranks beyond it are not told apart.
constexpr int LAST_COUNTED_RANK = 100;
/// Song 3 is open for the completion codes above this one.
constexpr int SECOND_SONG_UNFINISHED = 11;

bool isLast(Tiers tiers, int index) {
    return index + 1 == std::ssize(tiers);
}

/// The backend's numbers may be anything, hence the wider type.
std::int64_t rankBefore(const Parse::ChallengeReward& tier) {
    return std::int64_t{tier.range} - 1;
}

std::string andBeyond(std::int64_t rank) {
    return fmt::format("{}+", rank);
}

}  // namespace

// 0 stands for an unknown song and a missing record as well as for no points.
int getSongScore(const Parse::ChallengeData& season, std::string_view songId) {
    const int song = season.songNumber(songId);
    return song == 0 ? 0 : season.myRecord.value_or(Parse::MyRecord{}).score(song);
}

bool isPlayedPrevSong(const Parse::ChallengeData& season, std::string_view songId) {
    const int song = season.songNumber(songId);
    if (song == 2) return season.completion > 0;
    // Song 1 is always open, and so is an id the season does not list. For song 3 the codes 12 and
    // 123 pass and 1 does not.
    return song != 3 || season.completion > SECOND_SONG_UNFINISHED;
}

int getMyRank(const Parse::ChallengeData& season) {
    if (!season.records) return NO_RANK;
    const Parse::ChallengeRecordList& records = *season.records;
    const auto mine =
        std::find_if(records.rbegin(), records.rend(), [](const auto& record) { return record.user.isMainUser(); });
    // The distance to rend() is the place counted from 1: third of five gives 3. An unlisted
    // player gets 6 there, and 1 in an empty list.
    const auto rank = static_cast<int>(mine == records.rend() ? std::ssize(records) + 1 : records.rend() - mine);
    logInfo("rank = {}", rank);
    return rank;
}

std::string rankText(int rank) {
    if (rank == NO_RANK) return "--";
    return rank > LAST_COUNTED_RANK ? andBeyond(LAST_COUNTED_RANK) : std::to_string(rank);
}

// Searches from the back for the first range the rank reaches. With ranges 1, 2 and 11, rank 5
// gives index 1. NO_RANK reaches none and gets the last index, 2.
int calculateRewardIndex(Tiers tiers, int rank) {
    const auto reached =
        std::find_if(tiers.rbegin(), tiers.rend(), [&](const auto& tier) { return tier.range <= rank; });
    const auto index = static_cast<int>(reached == tiers.rend() ? std::ssize(tiers) : tiers.rend() - reached) - 1;
    logInfo("rewardIndex = {}", index);
    return index;
}

// A middle tier ends just before the next begins: with ranges 1, 2 and 11, index 1 names the top
// 10 and index 2 reads "10+".
std::string tierLabel(Tiers tiers, int index) {
    if (tiers[index].range == 1) return tr("challenge_first_place"_phrase);
    if (isLast(tiers, index)) return andBeyond(rankBefore(tiers[index]));
    return tr("challenge_top"_phrase, rankBefore(tiers[index + 1]));
}

std::string claimTitle(Tiers tiers, int index) {
    if (index == 0) return tr("challenge_reward_for_champion"_phrase);
    // The last tier has no successor to end it, so its own range is used: 11 reads "11", while 101
    // is past the counted ranks and reads "100+".
    const std::int64_t range = isLast(tiers, index) ? tiers[index].range : rankBefore(tiers[index + 1]);
    return tr("challenge_reward_for_top"_phrase,
              range > LAST_COUNTED_RANK ? andBeyond(range - 1) : std::to_string(range));
}

}  // namespace vrillo::SeasonStanding
