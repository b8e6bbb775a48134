/*
 * Gives each scene path one compile-time constant, so that the screens which load it share a
 * single spelling.
 */
#pragma once

/// The names of scenes that other screens load.
namespace vrillo::SceneHelper {

// The compiler does not check the text against the scenes, so a wrong path still builds. Being
// inline, each constant is one object in the whole program, however many sources include it.
inline constexpr const char* SN_INGAME_THEME1 = "Scene/VrilloTheme1";
inline constexpr const char* SN_INGAME_THEME2 = "Scene/VrilloTheme2";
inline constexpr const char* SN_SONGBOOK = "Scene/Songbook";
inline constexpr const char* SN_FREE_SHOP = "Scene/FreeShop";
inline constexpr const char* SN_NEW_UNLOCKED_SONG = "Scene/NewSongUnlocked";
inline constexpr const char* SN_LEADERBOARD = "Scene/Leaderboard";
inline constexpr const char* SN_DIALOG_SONG_REWARDED = "Scene/DialogSongRewarded";
inline constexpr const char* SN_DIALOG_BALL_REWARDED = "Scene/DialogBallRewarded";
inline constexpr const char* SN_DIALOG_DIAMOND_REWARDED = "Scene/DialogDiamondRewarded";
inline constexpr const char* SN_CHALLENGE = "Scene/ChallengeScene";
inline constexpr const char* SN_CHALLENGE_LEADERBOARD = "Scene/ChallengeLeaderboard";
// The path says gift box where the constant says challenge, so a search for one wording misses the
// other.
inline constexpr const char* SN_DIALOG_CHALLENGE_REWARDED = "Scene/DialogGiftBoxRewarded";
inline constexpr const char* SN_DIALOG_REWARD_SPINNER = "Scene/RewardSpinner";
inline constexpr const char* SN_DIALOG_LOGIN = "Scene/DialogLogin";
inline constexpr const char* SN_DIALOG_DIAMOND_STORE = "Scene/DiamondStore";
// A scene of its own, not another spelling of SN_DIALOG_DIAMOND_REWARDED.
inline constexpr const char* SN_DIALOG_DIAMOND_REWARDED_2 = "Scene/DialogDiamondRewarded2";
inline constexpr const char* SN_DIALOG_BALL_REWARDED_2 = "Scene/DialogBallRewarded2";
inline constexpr const char* SN_GIFTBOX_DETAIL = "Scene/GiftBoxDetailScene";
inline constexpr const char* SN_LOADING = "Scene/Loading";
inline constexpr const char* SN_LOADING_SONG = "Scene/LoadingSong";
inline constexpr const char* SN_SUMMARY = "Scene/Summary";
inline constexpr const char* SN_DIALOG = "Scene/Dialog";

}  // namespace vrillo::SceneHelper
