#pragma once

#include <string>

namespace vrillo {

/// The player's profile. The counts live in the preference store alone; a text that is not known is empty.
class User {
public:
    static constexpr const char* ANONYMOUS = "Anonymous";

    /// Reads the stored profile; later calls do nothing.
    static void initializeMainUser();
    static User& main();
    static bool isSignedIn();

    std::string displayName = ANONYMOUS;
    std::string id = ANONYMOUS;
    std::string languageCode;
    std::string providerId;
    std::string providerUid;
    std::string email;
    std::string country;
    bool isAdmin = false;
    std::string facebookId;

    bool isGoogleUser() const { return providerId == "Google"; }
    bool isFacebookUser() const { return providerId == "Facebook"; }

    int diamonds() const;
    /// The game's own changes go through `Diamond::updateUserDiamond`.
    void setDiamonds(int balance);
    int stars() const;
    void setStars(int total);
    int giftboxes() const;

    /// Sets the star total from the best stars of every song.
    void countStars();
    void saveUserData() const;
    /// Back to an anonymous player without diamonds, records or balls.
    void onSignOut();
};

}  // namespace vrillo
