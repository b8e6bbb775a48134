#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrillo::Parse {

/// A song as the backend describes it.
struct Song {
    std::string songId;
    std::string title;
    std::string artist;
    int starsToUnlock = 0;
    float offsetTime = -0.4F;
    std::string leaderboardId;
    int revision = 1;
    std::string type = "stars";
    std::string baseUrl;
    /// Seconds, as decimal text.
    std::string maxDuration = "0";
    bool isNewSong = false;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    int sortIndex = 0;
    int price = 0;
    std::string urlAudio;
    std::string urlTrack;
    std::string baseUrl2;
    std::string baseUrl3;
    std::string baseUrl4;
};

/// The songs of a "getSongList" reply; nothing when it cannot be read.
std::optional<std::vector<Song>> readSongList(std::string_view reply);

}  // namespace vrillo::Parse
