#pragma once

#include <initializer_list>

#include "gameplay/ball/player.h"
#include "gameplay/hud/canvas_manager.h"
#include "support/game_test.h"
#include "support/run_bot.h"

namespace vrillo {

/// The real game with a bot at hand, and no scene yet.
class RunTest : public GameTest {
protected:
    RunTest() { bootWithoutScene(); }

    /// A song without music whose notes start at these hundredths of a second.
    static SongRef songOf(std::initializer_list<int> noteTimes);
    /// The same with evenly spaced notes, the first at one second.
    static SongRef steadySong(int notes, int gap = 60);

    GameManager& run() { return bot.run(); }
    Player& ball() { return *run().player; }
    int score() { return run().canvasManager->m_point; }
    int countJumps(bool perfect) const;

    RunBot bot{*this};
};

}  // namespace vrillo
