/*
 * Loads, stores and clears the one main profile. Its texts and the admin flag live in memory, in a
 * `User` created on first use, and reach the preference store through `saveUserData`. The counts
 * are instead read from the store at each call and written back at once by their setters. Loading,
 * saving and signing out run over the same table of text fields, so they agree on keys and
 * members.
 */
#include "core/profile/user.h"

#include <optional>

#include "core/app/upward.h"
#include "core/localisation/varrel_localization.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

// Stored profiles are found by these names; a renamed key would leave its old value unread.
constexpr const char* KEY_DIAMONDS = "user_diamonds";
constexpr const char* KEY_STARS = "user_stars";
constexpr const char* KEY_GIFTBOXES = "user_giftboxes";
constexpr const char* KEY_IS_ADMIN = "user_isAdmin";

struct TextField {
    const char* key;
    std::string User::*member;
};

// `languageCode` is left out because its value comes from the key of `VarrelLocalization`, so
// saving and signing out do not touch it.
constexpr TextField TEXT_FIELDS[] = {
    {"user_display_name", &User::displayName}, {"user_uid", &User::id},      {"user_providerId", &User::providerId},
    {"user_providerUid", &User::providerUid},  {"user_email", &User::email}, {"user_country", &User::country},
    {"user_facebook_id", &User::facebookId},
};

struct Profile {
    std::optional<User> main;
};

// Saves at once, then reports the new count to analytics under a name that differs from the
// storage key.
void storeCount(const char* key, int count, const char* userProperty) {
    Prefs::setInt(key, count);
    Prefs::save();
    Upward::analytics().setUserProperty(userProperty, std::to_string(count));
}

}  // namespace

void User::initializeMainUser() {
    auto& main = state<Profile>().main;
    if (main) return;
    User& user = main.emplace();
    // Empty until a language has been chosen, so that the first start can take the desktop's.
    user.languageCode = Prefs::getString(VarrelLocalization::KEY_CURRENT_LANGUAGE);
    // The member's initial value is the fallback, so a missing name or id reads as "Anonymous" and
    // the other texts as empty.
    for (const auto& [key, member] : TEXT_FIELDS) user.*member = Prefs::getString(key, user.*member);
    user.isAdmin = Prefs::getInt(KEY_IS_ADMIN, 0) == 1;
    logInfo("uid = {}, displayName = {}", user.id, user.displayName);
}

// Loads the profile if need be, so callers need no earlier call to `initializeMainUser` and
// `value()` finds one.
User& User::main() {
    initializeMainUser();
    return state<Profile>().main.value();
}

// Judged by `providerUid`, which is empty by default; `id` would not do, as it starts as
// "Anonymous".
bool User::isSignedIn() {
    return !main().providerUid.empty();
}

int User::diamonds() const {
    return Prefs::getInt(KEY_DIAMONDS, 0);
}

void User::setDiamonds(int balance) {
    storeCount(KEY_DIAMONDS, balance, "total_diamonds");
}

int User::stars() const {
    return Prefs::getInt(KEY_STARS, 0);
}

void User::setStars(int total) {
    storeCount(KEY_STARS, total, "lvl");
}

int User::giftboxes() const {
    return Prefs::getInt(KEY_GIFTBOXES, 0);
}

// The sum replaces the stored total, so calling this again does not count stars twice.
void User::countStars() {
    const int sum = Upward::progress().totalBestStars();
    logInfo("countStars: {}", sum);
    setStars(sum);
}

void User::saveUserData() const {
    for (const auto& [key, member] : TEXT_FIELDS) Prefs::setString(key, this->*member);
    // The getters read the same store, so these two lines keep an existing count and write 0 where
    // the key is missing.
    Prefs::setInt(KEY_STARS, stars());
    Prefs::setInt(KEY_DIAMONDS, diamonds());
    Prefs::setInt(KEY_IS_ADMIN, isAdmin ? 1 : 0);
    Prefs::save();
}

void User::onSignOut() {
    // A freshly made user supplies the values to go back to, so the defaults stand in one place,
    // the class.
    const User anonymous;
    for (const auto& [key, member] : TEXT_FIELDS) {
        this->*member = anonymous.*member;
        Prefs::remove(key);
    }
    isAdmin = false;
    // The setters run before the keys are removed: they report the zeros to analytics but also
    // write the keys, which would come back if the order were reversed.
    setDiamonds(0);
    setStars(0);
    for (const char* key : {KEY_DIAMONDS, KEY_STARS, KEY_GIFTBOXES, KEY_IS_ADMIN}) Prefs::remove(key);
    Upward::progress().deleteSongRecords();
    Upward::progress().deleteOwnedBalls();
    Prefs::save();
}

}  // namespace vrillo
