#pragma once

#include <span>
#include <string>
#include <string_view>

#include "online/client/challenge_records.h"

/// Where the player stands in a season, and what that earns.
namespace vrillo::SeasonStanding {

inline constexpr int NO_RANK = -1;
inline constexpr int NO_TIER = -1;

using Tiers = std::span<const Parse::ChallengeReward>;

int getSongScore(const Parse::ChallengeData& season, std::string_view songId);
/// A song is open for play once the one before it has been finished.
bool isPlayedPrevSong(const Parse::ChallengeData& season, std::string_view songId);

/// From 1. A player who is not listed comes after the last; without a list there is `NO_RANK`.
int getMyRank(const Parse::ChallengeData& season);
std::string rankText(int rank);

/// The last tier for a rank that reaches none; `NO_TIER` only when there are no tiers.
int calculateRewardIndex(Tiers tiers, int rank);
/// Such as "Top 10".
std::string tierLabel(Tiers tiers, int index);
/// Such as "Reward for Top 10".
std::string claimTitle(Tiers tiers, int index);

}  // namespace vrillo::SeasonStanding
