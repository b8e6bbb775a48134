#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace vrillo {

/// The profile of a player who has seen the introductions and claimed today's reward.
void prepareReturningPlayer();
/// Waits until the song book has appeared and no song is being made ready.
void waitForSongbook(TestGame& game);

class SongbookTest : public GameTest {
protected:
    SongbookTest() { prepareReturningPlayer(); }

    void bootToSongbook() {
        boot();
        waitForSongbook(*this);
    }
    /// Gives the id of its song, once it has loaded.
    std::string waitForRun();
    int countLoads(std::string_view scene) const;
};

}  // namespace vrillo
