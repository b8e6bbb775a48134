#pragma once

#include <functional>
#include <string>

#include "engine/base/state.h"

/// What core, music and gameplay ask of the layers above them. Each call does nothing until `app/` has connected it.
namespace vrillo::Upward {

template <class... Args>
struct Call : std::function<void(Args...)> {
    Call() : std::function<void(Args...)>([](Args...) {}) {}
    using std::function<void(Args...)>::operator=;
};

struct Adverts {
    Call<> showBannersAD;
    Call<> hideBannersAD;
};

struct Analytics {
    Call<const std::string& /*name*/, const std::string& /*value*/> setUserProperty;
    Call<const std::string& /*category*/, const std::string& /*action*/> logEventAction;
};

/// The stored usage counters.
struct Usage {
    Call<> countGameLaunch;
    Call<float /*seconds*/> addPlayedTime;
    /// Counts the start, and the song among those played.
    Call<const std::string& /*songId*/> countSongStart;
    Call<float /*seconds*/> addIngameTime;
    /// How many songs have exactly that many stars, from 1 to 3.
    Call<int /*stars*/, int /*count*/> setSongCountByStars;
};

struct Online {
    Call<int /*amount*/> updateUserDiamond;
    Call<int /*ballId*/> addPurchasedBall;
    Call<const std::string& /*songId*/> addUnlockedSong;
    Call<const std::string& /*songFile*/> checkToFetchFriendLeaderboard;
};

/// The current challenge season.
struct Challenge {
    Call<const std::string& /*songId*/, int /*percent*/> saveSongCompletion;
    /// Raises the season's record and completion by a run's result, and sends and caches what changed.
    Call<const std::string& /*songId*/, int /*score*/, bool /*reachedEnd*/> submitRun;
};

struct Screens {
    /// Lets an open song book take taps again after a song could not be made ready.
    Call<> releaseSongbook;
    /// Brings back the shop that a ball try-out came from, which then offers the ball.
    Call<> returnFromBallTryOut;
};

/// The parts of the player's progress that the profile does not keep itself.
struct Progress {
    /// Over the imported songs and the catalogue.
    std::function<int()> totalBestStars = [] { return 0; };
    Call<> deleteSongRecords;
    /// All but the first ball.
    Call<> deleteOwnedBalls;
};

inline Adverts& adverts() {
    return state<Adverts>();
}
inline Analytics& analytics() {
    return state<Analytics>();
}
inline Usage& usage() {
    return state<Usage>();
}
inline Online& online() {
    return state<Online>();
}
inline Challenge& challenge() {
    return state<Challenge>();
}
inline Screens& screens() {
    return state<Screens>();
}
inline Progress& progress() {
    return state<Progress>();
}

}  // namespace vrillo::Upward
