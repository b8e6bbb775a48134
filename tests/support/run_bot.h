#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "gameplay/run/game_manager.h"
#include "support/test_game.h"

namespace vrillo {

/// A player who taps on every mark, through real input. What cannot be done throws `std::runtime_error`.
class RunBot {
public:
    /// In seconds of game time.
    static constexpr double PATIENCE = 900;

    explicit RunBot(TestGame& game) : game_(game) {}

    /// That song of the catalogue, with its files put into the profile.
    static SongRef readySong(std::string_view songId);
    /// Loads the run scene of the current theme, as the song book would. Without a song the run is endless.
    void openRun(SongRef song, int mode = GameManager::MODE_NOMAL);
    void openRun(std::string_view songId) { openRun(readySong(songId)); }
    /// The director of the run that is loaded, however it was opened.
    GameManager& run();

    /// Waits for the tap-to-start menu, taps, and returns when the ball is rolling.
    void start();
    /// Throws when the ball falls first.
    void playUntil(const std::function<bool()>& condition, double patience = PATIENCE);
    void playJumps(int count);
    /// Takes its hands off until the run has ended. The summary follows 0.35 s later.
    void fall();
    /// Starts, earns this many stars and falls.
    void playForStars(int stars);
    /// What the summary's buttons do, for tests that do not go through it.
    void continueRun() { comeBack(false); }
    void restartRun() { comeBack(true); }

    /// Where on the run axis the next jump is due, once that platform has been laid.
    std::optional<float> nextMark();
    /// A tap that arrives in the next frame.
    static void queueTap();
    /// Queues a tap if the ball is as near its mark as it will come.
    void tapIfDue();

    /// Taps this many world units after the mark.
    float lateness = 0;
    int taps = 0;

private:
    void comeBack(bool isRestart);

    TestGame& game_;
    Handle<GameManager> run_;
    std::optional<float> tappedMark_;
};

}  // namespace vrillo
