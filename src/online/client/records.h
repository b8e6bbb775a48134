#pragma once

#include <map>
#include <string>
#include <vector>

namespace vrillo {

class User;

/// The backend's records. A field's name is its JSON member name.
namespace Parse {

struct AchievementStatus {
    /// Progress.
    int p = 0;
    /// Claimed.
    bool s = false;
};

struct ParseUser {
    /// The player's id at the backend, which calls send as "uid".
    std::string objectId;
    std::string displayName;
    std::string providerId;
    std::string providerUid;
    std::string email;
    bool isAdmin = false;
    std::vector<int> purchasedBalls;
    std::vector<std::string> unlockedSongs;
    std::string country;
    int diamonds = 0;
    std::string facebookId;
    std::map<std::string, AchievementStatus> achievements;

    /// Makes this account the player's: profile, balls, unlocked songs and balance.
    void castToMainUser() const;
    User castToUser() const;
    static ParseUser fromMainUser();
    bool isMainUser() const;
};

/// A player's best result on one song.
struct Record {
    ParseUser user;
    std::string songId;
    int score = 0;
    int stars = 0;
    /// Marks the row that the client adds for a player who is not signed in. Never travels.
    bool isLocalRecord = false;
};

using RecordList = std::vector<Record>;

struct LanguageResponse {
    struct LanguageFile {
        std::string name;
        std::string url;
    };
    struct Language {
        int revision = 0;
        std::string languageCode;
        std::string languageName;
        LanguageFile file;
    };

    std::vector<Language> result;
};

}  // namespace Parse

}  // namespace vrillo
