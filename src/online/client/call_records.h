#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/client/records.h"

/// The bodies and replies that only the client's own calls use.
namespace vrillo::ParseClient {

struct Signup {
    int code = 0;
    Parse::ParseUser user;
};

/// Of the account in a reply to "updateUserDiamond". A reply that names no balance must not empty the player's.
struct Balance {
    std::optional<int> diamonds;
};

struct DiamondResponseError {
    static constexpr int CODE_NOT_ENOUGH_DIAMOND = 1010;

    struct Error {
        /// The balance that the backend holds.
        std::optional<int> current;
        /// The change that it refused.
        int amount = 0;
        std::string message;
    };

    int code = 0;
    Error error;
};

struct PurchasedBallRequest {
    std::vector<int> ballIds;
    std::string uid;
};

struct UnlockedSongRequest {
    std::vector<std::string> songIds;
    std::string uid;
};

struct UserInfoRequest {
    std::string uid;
    std::map<std::string, std::string> data;
};

struct FriendLeaderboardRequest {
    std::vector<std::string> facebookIds;
    std::string songId;
};

struct AchievementRequest2 {
    struct Achievement {
        std::string id;
        int progress = 0;
    };

    std::string uid;
    std::vector<Achievement> achievements;
};

}  // namespace vrillo::ParseClient
