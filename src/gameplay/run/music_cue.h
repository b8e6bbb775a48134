#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class GameManager;

/// Starts the music from where the ball is, so that each note sounds as the ball passes its mark.
/// A song's time zero is given as a place on the run axis.
class MusicCue : public Component {
public:
    explicit MusicCue(GameManager& run);

    /// For a pass that begins ahead of the ball. With autoplay on, that pass plays itself.
    void playFirstBackgroundNotes(float distanceToStart);
    /// For an endless run, which has no music. With autoplay on, it plays itself.
    void playWithoutMusic();
    /// For a continue, where time zero usually lies behind the ball.
    void resumeWithBall(float timeZero);
    /// Silences the music and forgets every start still to come.
    void stop();

private:
    Routine startMusic(float timeZero);
    Routine autoplay(float timeZero);
    Routine autoplayOnMarks();

    GameManager& run_;
    float musicLatency_;
};

}  // namespace vrillo
