#pragma once

#include <string>

#include "gameplay/run/run_progress.h"

namespace vrillo {

/// A run as it stood at the fall. The summary works from this copy, since the run may be unloaded before it.
struct RunOutcome : RunProgress {
    bool isEndless = false;
    bool isChallenge = false;
    int score = 0;
    int percent = 0;
    int percentToNextCheckPoint = 0;
    float elapsedSeconds = 0;
    // The song's records before this run
    int bestScore = 0;
    int bestStars = 0;

    bool isNewScore() const { return score > bestScore; }
    bool isNewStar() const { return checkpoint > bestStars; }
    bool hasAllStars() const;
    /// It fell in the laps after the song's end.
    bool fellInLaps() const { return endlessLap >= 1 && hasAllStars(); }
};

namespace SummaryRules {

inline constexpr int DIAMONDS_PER_STAR = 2;
inline constexpr int DIAMONDS_PER_RECORD = 1;

/// Whether the player is offered a continue.
bool needShowFirstState(const RunOutcome& run);
/// Whether this offer is the advert's and not the diamonds'. Asking uses the turn up.
bool takeAdvertTurn(bool isChallenge);

struct Bonus {
    /// Picked up, and for the combo: what the reward panel starts from.
    int base = 0;
    int total = 0;
};
Bonus calculateBonus(const RunOutcome& run);

/// `isNewScore` holds only once the run has ended for good.
std::string getEncourageString(const RunOutcome& run, bool isNewScore);

}  // namespace SummaryRules
}  // namespace vrillo
