#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "music/notes/song_model.h"

namespace vrillo {

class GameManager;

/// Feeds an endless run with the built-in tracks, in random order. The spawner lays one track while the ball may still
/// be on the one before; each goes over to the next when it runs out.
class EndlessTracks : public Component {
public:
    struct Stretch {
        float distance = 0;
        bool endsTrack = false;
    };

    explicit EndlessTracks(GameManager& run);

    /// Starts afresh. The run has no track until the first has been read.
    void begin();
    /// The length of that note's platform in the track being laid.
    Stretch layNote(int noteIndex);
    /// Speeds the run up when the ball's track is used up.
    void countJump();
    /// Goes back to the ball's track for a continue near this note, and says with which note it goes on.
    int rewindTo(int noteIndex);

private:
    Routine genNewEndlessSong();

    GameManager& run_;
    std::shared_ptr<const SongModel::Track> endLessGenTrack_;
    std::shared_ptr<const SongModel::Track> nextTrack_;
    int endlessModePlayNoteIndex_ = 0;
    /// Added to every platform; it shrinks with each track.
    float endLessModeDistanceExtend_ = 0;
};

}  // namespace vrillo
