#pragma once

#include <cstdint>
#include <random>

#include "support/test_game.h"

namespace vrillo {

/// A player who taps, drags, presses back and waits at random, through real input.
class RandomPlayer {
public:
    RandomPlayer(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One action and a pause after it. Gives the seconds of game time that went by, also across a restart.
    double act();
    /// Leaves runs, dialogs and screens as a player would. Gives whether the song book could be reached.
    bool goHome();
    static bool isHome();

    /// Times the game was quit through its own dialog and started again.
    int restarts = 0;

private:
    float fraction() { return std::uniform_real_distribution<float>(0, 1)(random_); }
    double seconds(double most) { return std::uniform_real_distribution<double>(0, most)(random_); }
    void restartIfQuit();

    TestGame& game_;
    std::mt19937_64 random_;
};

}  // namespace vrillo
