#pragma once

#include <optional>

#include "core/sound/sound_manager_impl.h"
#include "engine/audio/audio_source.h"

namespace vrillo {

/// Plays a song's music through an audio source. It must live as long as the host that its loads are given.
class EngineAudio : public SoundManagerImpl {
public:
    void init() override {}
    void loadSong(Handle<Component> host, const SongAudio& song, bool playOnLoaded, float position,
                  Action callback) override;
    void unloadSong() override;
    void seekTo(float time) override;
    void play() override;
    void stop() override;
    void pause() override;
    void unPause() override;
    bool isPlaying() const override;
    double songSeconds() const override;
    void setVolume(float volume) override;
    void fadeOutMusic(int time) override;
    void resetVelocity() override { setVolume(1); }
    void setMusicSpeed(float percent) override;
    float currentTime() const override;

private:
    /// How the music that is being loaded is to begin.
    struct Entry {
        float position = 0;
        bool paused = false;
    };

    void putOn(ClipRef clip);

    Handle<AudioSource> audioSource_;
    bool isLoaded_ = false;
    std::optional<Entry> entry_;
    RoutineHandle loading_;
    Tween fade_;
};

}  // namespace vrillo
