#pragma once

#include <memory>

#include "core/sound/sound.h"
#include "core/sound/sound_manager_impl.h"
#include "engine/scene/component.h"

namespace vrillo {

class AudioSource;

/// The app-wide player of effect clips and of the song's music. Times are in seconds.
class SoundManager : public Component {
public:
    /// Whether the low-latency back-end is in use, which it never is.
    static constexpr bool supportSuperpowered = false;
    static constexpr const char* PREFS_SOUND_FX = "sound_fx";

    /// Made on first use; it survives scene loads.
    static Handle<SoundManager> instance();
    static void playSoundOnClick();
    /// Gates the effects only, never the music.
    static bool isSoundFxEnabled();

    /// Cuts the effect that is playing.
    void playClip(Sound sound);
    void stopClip(Sound sound);

    /// The callback runs when the load has ended, also when it gave no music. A later load or an unload cancels it.
    void loadSong(const SongAudio& song, bool playOnLoaded, float position, Action callback = {});
    void unloadSoundMp3() { soundImpl_->unloadSong(); }
    /// At full volume, from the current position and at exactly this frame's time.
    void playMp3();
    void stopMp3() { soundImpl_->stop(); }
    void pauseMp3() { soundImpl_->pause(); }
    void unPauseMp3() { soundImpl_->unPause(); }
    bool isPlaying() const { return soundImpl_->isPlaying(); }
    double songSeconds() const { return soundImpl_->songSeconds(); }
    float currentMp3Time() const { return soundImpl_->currentTime(); }
    void seekTo(float time);
    void fadeOutMusic(int time) { soundImpl_->fadeOutMusic(time); }
    /// Back to full volume, also in the middle of a fade.
    void resetVelocity() { soundImpl_->resetVelocity(); }
    void setMusicSpeed(float percent) { soundImpl_->setMusicSpeed(percent); }
    /// The back-end is fixed at creation, so there is nothing to switch.
    void checkToSwitchSoundImpl() {}

    SoundManager();
    void onCreate() override;

    Sound audioOnClick = Sound::Click;

private:
    Handle<AudioSource> audioSource_;
    std::unique_ptr<SoundManagerImpl> soundImpl_;
};

}  // namespace vrillo
