#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vrillo {

class GameManager;

/// Stops a run and takes the player on: to the summary, the challenge screen, the shop or the song book.
class RunEnd : public Component {
public:
    explicit RunEnd(GameManager& run);

    /// From now to the end of the run counts as play time.
    void startClock();
    void OnGameEnd();
    /// Tells the player that the song cannot be played, and then goes back to the song book.
    void reportBrokenSong();

private:
    void leaveRun();
    void leaveTryOut();
    Routine backToSongbook();

    GameManager& run_;
    std::optional<double> ingameStartTime_;
};

}  // namespace vrillo
