/*
 * Answers questions about the game's tuning from a table of defaults that `init` fills, and picks
 * the song server to ask. The getters go through one of two helpers: `typed` takes an entry that
 * already has the wanted type, `parsed` reads a number out of a string entry. Where neither finds
 * something usable, as before `init`, the getter returns its default constant, so callers need no
 * error handling.
 */
#include "core/settings/remote_config.h"

#include "core/util/read_number.h"
#include "engine/base/log.h"
#include "engine/base/state.h"

namespace vrillo {
namespace {

// Counted from retry 0, so retries 0 and 1 go to the first server.
constexpr int ATTEMPTS_ON_FIRST_SERVER = 2;

// Gives null both for a missing key and for an entry of another type, as `std::get_if` matches the
// exact alternative and converts nothing. The pointer leads into the table and is good only while
// that entry stays there.
template <class T>
const T* findEntry(const RemoteConfig::Table& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// A getter that gives the start of a line has its fall-backs logged.
template <class T>
T fallBack(T value, std::string_view key, std::string_view logLine) {
    if (!logLine.empty()) logInfo("{}no usable entry for {}", logLine, key);
    return value;
}

// `T` follows from the fallback, so the type of the default constant decides which entries are
// accepted. Changing that constant from `int` to `float`, for example, would make an `int` entry
// unusable here.
template <class T>
T typed(const RemoteConfig::Table& table, std::string_view key, T fallback, std::string_view logLine = {}) {
    const T* entry = findEntry<T>(table, key);
    return entry != nullptr ? *entry : fallBack(fallback, key, logLine);
}

// Accepts string entries only: "12" is read as 12, while an entry held as a number counts as
// unusable and gives the fallback. The type of the fallback also decides the type of number to
// read.
template <class T>
T parsed(const RemoteConfig::Table& table, std::string_view key, T fallback, std::string_view logLine = {}) {
    const auto* text = findEntry<std::string>(table, key);
    const auto number = text != nullptr ? readNumber<T>(*text) : std::nullopt;
    return number ? *number : fallBack(fallback, key, logLine);
}

}  // namespace

RemoteConfig& RemoteConfig::getInstance() {
    return state<RemoteConfig>();
}

void RemoteConfig::init(const Action& /*onComplete*/) {
    // Assigns the whole table, so a repeated call drops whatever else it held.
    defaults = {
        {KEY_ENABLE_BANNER, defaultEnableBanner},
        {KEY_DEFAULT_BALL_ID, defaultBallId},
        {KEY_ENABLE_CHALLENGE, defaultEnableChallenge},
        {KEY_CHALLENGE_REVIVE_PRICE, defaultChallengeReplayPrice},
        {KEY_NUMBER_FREE_PLAY_CHALLENGE_SONG, defaultNumberFreePlayChallengeSong},
        {KEY_STAR_ORDER, defaultStarOrder},
        {KEY_SONG_URL_INDEX, defaultSongUrlIndex},
        {KEY_SONG_UNLOCK_PRICE, defaultSongUnlockPrice},
        {KEY_SKIP_REVIVE_TIME, defaultSkipReviveTime},
        {KEY_MAX_REVIVE_TIMES, defaultMaxReviveTimes},
        {KEY_REVIVE_COUNTDOWN, defaultReviveCountdown},
        {KEY_REVIVE_TYPE, defaultReviveType},
        {KEY_REVIVE_ANYWHERE, defaultReviveAnywhere},
        {KEY_REVIVE_CONDITION, defaultReviveCondition},
        {KEY_DELAY_FIRST_FULLSCREEN_AD, defaultDelayFirstFullscreenAd},
        {KEY_DELAY_REWARD_AND_FULLSCREEN_AD, defaultDelayRewardAndFullscreenAd},
        {KEY_MAX_GAMES_BETWEEN_FULLSCREEN_AD, defaultMaxGamesBetweenFullscreenAd},
        {KEY_DELAY_BETWEEN_FULLSCREEN_AD, defaultDelayBetweenFullscreenAd},
    };
}

// With servers A and B, retries 0 and 1 give A, and from retry 2 on the result is B. Servers after
// the second are not used. The result is empty without a configuration or without servers, so
// callers have to check for that.
std::string RemoteConfig::getParseURL(int retry) const {
    if (!configPath || configPath->server.empty()) return {};
    const auto& servers = configPath->server;
    // The size check keeps a list with a single server from being read past its end.
    return retry < ATTEMPTS_ON_FIRST_SERVER || servers.size() == 1 ? servers[0] : servers[1];
}

bool RemoteConfig::getConfigEnableBanner() const {
    return typed(defaults, KEY_ENABLE_BANNER, defaultEnableBanner);
}

int RemoteConfig::getDefaultBallId() const {
    // The line ends in a colon and a space because `fallBack` puts its own words straight after
    // it: "getDefaultBallId exception: no usable entry for", then the key.
    return parsed(defaults, KEY_DEFAULT_BALL_ID, defaultBallId, "getDefaultBallId exception: ");
}

int RemoteConfig::getConfigChallengeReplayPrice() const {
    // Without a log line the fallback is used silently.
    return parsed(defaults, KEY_CHALLENGE_REVIVE_PRICE, defaultChallengeReplayPrice);
}

int RemoteConfig::getConfigNumberFreePlayChallengeSong() const {
    return parsed(defaults, KEY_NUMBER_FREE_PLAY_CHALLENGE_SONG, defaultNumberFreePlayChallengeSong);
}

int RemoteConfig::getConfigStarOrder() const {
    return parsed(defaults, KEY_STAR_ORDER, defaultStarOrder);
}

int RemoteConfig::getConfigSongUrlIndex() const {
    return parsed(defaults, KEY_SONG_URL_INDEX, defaultSongUrlIndex);
}

int RemoteConfig::getConfigSongUnlockPrice() const {
    return parsed(defaults, KEY_SONG_UNLOCK_PRICE, defaultSongUnlockPrice);
}

float RemoteConfig::getConfigSkipReviveTime() const {
    // The number is read in the type of the default constant and becomes a `float` on return.
    return parsed(defaults, KEY_SKIP_REVIVE_TIME, defaultSkipReviveTime, "getConfigSkipReviveTime exception: ");
}

int RemoteConfig::getMaxReviveTimes() const {
    // Goes through `typed`, unlike the other revive numbers: an entry held as a number is taken,
    // while a string such as "3" gives the fallback.
    return typed(defaults, KEY_MAX_REVIVE_TIMES, defaultMaxReviveTimes, "getMaxReviveTimes exception: ");
}

int RemoteConfig::getConfigReviveCountdown() const {
    return parsed(defaults, KEY_REVIVE_COUNTDOWN, defaultReviveCountdown);
}

std::string RemoteConfig::getConfigReviveType() const {
    return typed(defaults, KEY_REVIVE_TYPE, defaultReviveType);
}

bool RemoteConfig::getConfigReviveAnywhere() const {
    // A flag has to be held as a `bool`; a string such as "true" gives the fallback, and that is
    // logged.
    return typed(defaults, KEY_REVIVE_ANYWHERE, defaultReviveAnywhere, "getConfigReviveAnywhere exception: ");
}

int RemoteConfig::getConfigReviveCondition() const {
    return parsed(defaults, KEY_REVIVE_CONDITION, defaultReviveCondition);
}

int RemoteConfig::getConfigDelayFirstFullscreenAd() const {
    return parsed(defaults, KEY_DELAY_FIRST_FULLSCREEN_AD, defaultDelayFirstFullscreenAd);
}

int RemoteConfig::getConfigDelayRewardAndFullscreenAd() const {
    return parsed(defaults, KEY_DELAY_REWARD_AND_FULLSCREEN_AD, defaultDelayRewardAndFullscreenAd);
}

int RemoteConfig::getConfigMaxGamesBetweenFullscreenAd() const {
    return parsed(defaults, KEY_MAX_GAMES_BETWEEN_FULLSCREEN_AD, defaultMaxGamesBetweenFullscreenAd);
}

float RemoteConfig::getConfigDelayBetweenFullscreenAd() const {
    // The only one of the full-screen ad getters here that logs its fallback.
    return parsed(defaults, KEY_DELAY_BETWEEN_FULLSCREEN_AD, defaultDelayBetweenFullscreenAd,
                  "getConfigDelayBetweenFullscreenAd exception: ");
}

}  // namespace vrillo
