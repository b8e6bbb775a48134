/*
 * Keeps the tuning values in two layers: public fields that carry built-in numbers, and the
 * `defaults` table, keyed by the KEY_ strings, which `init` fills. The getters with a body here
 * return a field or a constant and take no notice of the table; the run of getters that starts at
 * `getConfigEnableBanner` looks in the table first. Callers work on the object that `getInstance`
 * returns, so a field written through it can change later answers elsewhere. `configPath` stands
 * apart from both layers and is filled by `InitConfigPath`.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/settings/config_path.h"
#include "engine/base/callback.h"

namespace vrillo {

/// The game's tunable settings. Nothing is ever fetched, so each getter gives its built-in default; none can fail.
class RemoteConfig {
public:
    // Zero is not the id of one theme: it reaches callers through `getGameplayThemeId`, where it
    // asks for a random pick.
    static constexpr int DEFAULT_THEME_ID = 0;

    // Keys match by exact text, and the text does not always follow the constant's name:
    // KEY_CHALLENGE_REVIVE_PRICE is "challenge_replay_price", and
    // KEY_MAX_GAMES_BETWEEN_FULLSCREEN_AD has "game" in the singular. Use the constants, since a
    // mistyped literal would still compile.
    static constexpr const char* KEY_ENABLE_EVENT_EASTER_EGG = "event_easter_egg_enabled";
    static constexpr const char* KEY_MAX_REVIVE_TIMES = "max_revive_times";
    static constexpr const char* KEY_NEW_PRICING = "new_pricing";
    static constexpr const char* KEY_SONG_UNLOCK_PRICE = "song_unlock_price";
    static constexpr const char* KEY_ENABLE_UNLOCK_SONG_BY_DIAMOND = "unlock_song_by_diamond";
    static constexpr const char* KEY_ENABLE_NEW_SONG_ORDER = "new_song_order_make_them_move";
    static constexpr const char* KEY_ENABLE_ENDLESS_MODE = "enable_endless_mode";
    static constexpr const char* KEY_SKIP_REVIVE_TIME = "skip_revive_time";
    static constexpr const char* KEY_ENABLE_BANNER = "enable_banner";
    static constexpr const char* KEY_DEFAULT_BALL_ID = "default_ball_id";
    static constexpr const char* KEY_STAR_ORDER = "star_order";
    static constexpr const char* KEY_REVIVE_COUNTDOWN = "revive_countdown";
    static constexpr const char* KEY_ENABLE_CHALLENGE = "challenge_enabled";
    static constexpr const char* KEY_NUMBER_FREE_PLAY_CHALLENGE_SONG = "number_free_play_challenge_song";
    static constexpr const char* KEY_REVIVE_TYPE = "revive_type";
    static constexpr const char* KEY_CHALLENGE_REVIVE_PRICE = "challenge_replay_price";
    static constexpr const char* KEY_SONG_URL_INDEX = "song_url_index";
    static constexpr const char* KEY_DELAY_BETWEEN_FULLSCREEN_AD = "delay_between_fullscreen_ad";
    static constexpr const char* KEY_DELAY_FIRST_FULLSCREEN_AD = "delay_first_fullscreen_ad";
    static constexpr const char* KEY_DELAY_REWARD_AND_FULLSCREEN_AD = "delay_reward_and_fullscreen_ad";
    static constexpr const char* KEY_MAX_GAMES_BETWEEN_FULLSCREEN_AD = "max_game_between_fullscreen_ad";
    static constexpr const char* KEY_REVIVE_ANYWHERE = "revive_anywhere";
    static constexpr const char* KEY_REVIVE_CONDITION = "revive_condition";

    using Value = std::variant<int, float, bool, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    // Bind the result to a reference. The class can be copied, and a copy would have its own
    // fields and table, which later changes to the shared object do not reach.
    static RemoteConfig& getInstance();

    /// Fills `defaults`. The action is for the end of a fetch, and so never runs.
    void init(const Action& onComplete = {});

    // Each value keeps the type it was stored with: 3 goes in as an int and 3.0F as a float, and
    // std::get does not convert between the two. The transparent comparator lets a KEY_ constant
    // be looked up without building a std::string.
    Table defaults;
    /// Absent until start-up has read the file.
    std::optional<ConfigPath> configPath;

    void InitConfigPath(ConfigPath config) { configPath = std::move(config); }
    /// The song server for an attempt, counted from 0: the first twice, then the second. Empty when none is known.
    std::string getParseURL(int retry) const;

    float defaultPlatformHeadExpansion = 0.5F;
    float defaultPlatformTailExpansion = 1.2F;
    float defaultEarlyJumpSupportedTime = 0.31F;
    int defaultTypeHeadLengthOnContinue = 1;
    float defaultHeadLengthOnContinue = 0.1F;
    float defaultDecrementPerPlatformOnContinue = 0.09F;
    // The two checkpoint values are written as parts of 1, so a third is 0.33 and not 33.
    float defaultFirstCheckpointPercent = 0.33F;
    float defaultSecondCheckpointPercent = 0.66F;
    bool defaultNewPricing = true;
    bool defaultEnableUnlockSongByDiamond = true;
    bool defaultEnableEndlessMode = true;
    bool defaultEnableBanner = false;
    int defaultBallId = 0;
    bool defaultEnableChallenge = false;
    // The only negative default here, so code that uses the price cannot take zero or more for
    // granted.
    int defaultChallengeReplayPrice = -1;
    int defaultNumberFreePlayChallengeSong = 1;
    int defaultStarOrder = 1;
    int defaultSongUrlIndex = 0;
    int defaultSongUnlockPrice = 50;
    float defaultSkipReviveTime = 3;
    int defaultMaxReviveTimes = 10;
    int defaultReviveCountdown = 10;
    std::string defaultReviveType = "sequence";
    bool defaultReviveAnywhere = false;
    int defaultReviveCondition = 5;
    int defaultDelayFirstFullscreenAd = 30;
    int defaultDelayRewardAndFullscreenAd = 60;
    int defaultMaxGamesBetweenFullscreenAd = 10;
    // A float, while the two other fullscreen delays above are ints; the return types of the
    // getters follow the fields.
    float defaultDelayBetweenFullscreenAd = 120;

    float getPlatformHeadExpansion() const { return defaultPlatformHeadExpansion; }
    float getPlatformTailExpansion() const { return defaultPlatformTailExpansion; }
    float getEarlyJumpSupportedTime() const { return defaultEarlyJumpSupportedTime; }
    int getTypeHeadLengthOnContinue() const { return defaultTypeHeadLengthOnContinue; }
    float getHeadLengthOnContinue() const { return defaultHeadLengthOnContinue; }
    float getDecrementPerPlatformOnContinue() const { return defaultDecrementPerPlatformOnContinue; }
    float getFirstCheckpointPercent() const { return defaultFirstCheckpointPercent; }
    float getSecondCheckpointPercent() const { return defaultSecondCheckpointPercent; }
    // This getter and the two after it have a KEY_ constant of their own, yet answer from the
    // field alone: an entry for that key in `defaults` does not change the result.
    bool getConfigNewPricing() const { return defaultNewPricing; }
    bool getConfigUnlockSongByDiamond() const { return defaultEnableUnlockSongByDiamond; }
    bool getConfigEnableEndlessMode() const { return defaultEnableEndlessMode; }

    // These look in `defaults` first.
    bool getConfigEnableBanner() const;
    int getDefaultBallId() const;
    int getConfigChallengeReplayPrice() const;
    int getConfigNumberFreePlayChallengeSong() const;
    int getConfigStarOrder() const;
    int getConfigSongUrlIndex() const;
    int getConfigSongUnlockPrice() const;
    float getConfigSkipReviveTime() const;
    int getMaxReviveTimes() const;
    int getConfigReviveCountdown() const;
    std::string getConfigReviveType() const;
    bool getConfigReviveAnywhere() const;
    int getConfigReviveCondition() const;
    int getConfigDelayFirstFullscreenAd() const;
    int getConfigDelayRewardAndFullscreenAd() const;
    int getConfigMaxGamesBetweenFullscreenAd() const;
    float getConfigDelayBetweenFullscreenAd() const;

    // Fixed values
    bool checkEasterEggEventEnabled() const { return false; }
    bool checkSuperpoweredAudioEnabled() const { return false; }
    bool getConfigNewOrderSongMakeThemMove() const { return false; }
    // Does not read `defaultEnableChallenge`, so changing that field leaves this answer at false.
    bool getConfigChallengeEnabled() const { return false; }
    bool getConfigContinueAtCheckpoint() const { return true; }
    /// 0 picks a theme at random.
    int getGameplayThemeId() const { return DEFAULT_THEME_ID; }
    /// 0 is no limit.
    float getMaxDurationOfSong(std::string_view /*songId*/) const { return 0; }
    int getMinStarsForRateCounting() const { return 2; }
    int getNumberReachedMinStarsForRating() const { return 2; }
    int getNumberReachedOneStarOfDiffSong() const { return 3; }
    float getCacheTimeInHoursForLeaderboard() const { return 24; }
};

}  // namespace vrillo
