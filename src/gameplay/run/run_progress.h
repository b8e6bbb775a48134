#pragma once

namespace vrillo {

/// What of a run is in the profile already. Its results are stored when the summary opens, so that none are lost while
/// a continue is offered; a summary after the continue adds only what the run has earned since.
struct StoredRun {
    /// Something is stored, and the song's records from before the run are noted.
    bool any = false;
    int bestScoreBefore = 0;
    int bestStarsBefore = 0;
    /// Paid for the run so far, and added to the player's star total.
    int diamonds = 0;
    int stars = 0;
    /// The stars with which the run has counted towards the rating prompt.
    int ratedStars = 0;
    bool finishCounted = false;
};

/// How far a run has got. A continue keeps it and a restart begins it afresh.
struct RunProgress {
    /// Checkpoints reached, 0 to 3: the stars of the run.
    int checkpoint = 0;
    int checkpointNoteIndex = 0;
    int checkpointScore = 0;
    /// The note whose mark the ball last jumped from.
    int comingNoteIndex = 0;
    int numCollectedDiamonds = 0;

    /// The streak of perfect jumps.
    int comboSoundIndex = 0;
    int comboLevel = 0;
    int maxComboLevelReached = 0;

    /// Continues taken; the summary counts them.
    int timeContinue = 0;
    int endlessModeContinueCount = 0;
    /// The best score that a continue found; it may have set the score back.
    int lastScore = 0;

    /// The lap being laid. It grows when the last platform of the song appears, a little ahead of the ball.
    int endlessLap = 0;
    float currentSpeedPercent = 1;
    bool isCompletionPointCollected = false;
    StoredRun stored;
};

}  // namespace vrillo
