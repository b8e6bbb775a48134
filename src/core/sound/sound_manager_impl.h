#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/handle.h"

namespace vrillo {

/// What playback needs to know of a song. A `SongData` converts to it.
struct SongAudio {
    /// The audio file in the data folder, without ".mp3".
    std::string mp3;
    /// Clear only for a placeholder that has no music.
    bool isEncrypted = true;
};

/// A back-end that plays the music of one song. Times are in seconds.
class SoundManagerImpl {
public:
    virtual ~SoundManagerImpl() = default;

    virtual void init() = 0;
    virtual void loadSong(Handle<Component> host, const SongAudio& song, bool playOnLoaded, float position,
                          Action callback) = 0;
    virtual void unloadSong() = 0;
    virtual void seekTo(float time) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void unPause() = 0;
    virtual bool isPlaying() const = 0;
    /// The length of the music that the last load gave; 0 when it gave none.
    virtual double songSeconds() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual void fadeOutMusic(int time) = 0;
    /// Back to full volume.
    virtual void resetVelocity() = 0;
    /// 1 is the normal speed.
    virtual void setMusicSpeed(float percent) = 0;
    virtual float currentTime() const = 0;
};

}  // namespace vrillo
