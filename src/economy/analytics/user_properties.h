#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrillo {

/// The attribution events of a counter of adverts.
struct Attribution {
    std::string_view name;
    int cap = 0;
    bool milestoneFirst = true;

    /// The name with "_N" from the cap up; below it with the value at each fifth, else with "_1".
    std::string milestone(int value) const;
};

/// A running total in the preference store. Writing saves the store and tells analytics.
template <class Number>
struct UsageCounter {
    std::string_view key;
    /// Empty when it is not mirrored.
    std::string_view userProperty = {};
    Attribution attribution = {};
    /// Not mirrored within a second of a return to the foreground.
    bool quietAfterResume = false;

    Number get() const;
    void set(Number value) const;
    void add(Number amount = 1) const;
};

struct ListPlayedSongs {
    std::vector<std::string> songIds;
};

namespace UserProperties {

inline constexpr UsageCounter<float> playedTime{"played_time", "TotalTime", {}, true};
inline constexpr UsageCounter<int> totalGameLaunch{"total_game_lauch", "Session"};
inline constexpr UsageCounter<int> totalSongStart{"total_song_start", "Songstart"};
inline constexpr UsageCounter<int> totalSongFinish{"total_song_finish", "Songend"};
inline constexpr UsageCounter<int> totalSongBuy{"total_song_buy", "SongBuy"};
inline constexpr UsageCounter<float> ingameTime{"ingame_time", "play_time"};
inline constexpr UsageCounter<int> song1starCount{"song1starCount", "1-star"};
inline constexpr UsageCounter<int> song2starCount{"song2starCount", "2-star"};
inline constexpr UsageCounter<int> song3starCount{"song3starCount", "3-star"};
inline constexpr UsageCounter<float> totalMoneySpend{"total_money_spend", "IAPLTV"};
inline constexpr UsageCounter<int> totalInterstitialViews{"interstitial_views", "FAd", {"interstitial_ad", 16, false}};
inline constexpr UsageCounter<int> totalRewardAdViews{"reward_ad_views", "RAd", {"video_ad", 16}};
inline constexpr UsageCounter<int> totalBannerShow{"total_banner_view", {}, {"banner_ad", 16}};
inline constexpr UsageCounter<int> totalVideoClick{"total_video_click", {}, {"video_ad_click", 11}};
inline constexpr UsageCounter<int> totalInterstitialClick{
    "total_interstitial_click", {}, {"interstitial_ad_click", 16}};
inline constexpr UsageCounter<int> totalBannerClick{"total_banner_click", {}, {"banner_ad_click", 6}};

const ListPlayedSongs& listPlayedSongs();
/// Notes the song as played, and gives the number of different songs played.
int checkTotalSongPlayed(const std::string& songId);

}  // namespace UserProperties

}  // namespace vrillo
