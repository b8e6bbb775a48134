/*
 * Plays effects through one audio source of its own and passes music on to the back-end, so the
 * two never share a source. The manager is found through a handle in shared state, which
 * `instance` fills on demand and `onCreate` sets as well.
 */
#include "core/sound/sound_manager.h"

#include <utility>

#include "core/sound/engine_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"

namespace vrillo {

SoundManager::SoundManager() : soundImpl_(std::make_unique<EngineAudio>()) {}

Handle<SoundManager> SoundManager::instance() {
    auto& current = state<Handle<SoundManager>>();
    if (!current) current = Scenes::persistentRoot()->addChild("SoundManager")->add<SoundManager>();
    return current;
}

void SoundManager::onCreate() {
    // Registers the component however it was made, so one that was not added by `instance` is
    // found too.
    state<Handle<SoundManager>>() = this;
    Scenes::keepAcrossLoads(object());
    logInfo("supportSuperpowered = {}", supportSuperpowered);
    soundImpl_->init();
    // Reads the effects now, not at the first diamond of a run.
    clipOf(audioOnClick);
}

void SoundManager::playSoundOnClick() {
    instance()->playClip(instance()->audioOnClick);
}

bool SoundManager::isSoundFxEnabled() {
    // A player who has never chosen has effects on; a stored number other than 1 turns them off.
    return Prefs::getInt(PREFS_SOUND_FX, 1) == 1;
}

void SoundManager::playClip(Sound sound) {
    const ClipRef& clip = clipOf(sound);
    if (!clip || !isSoundFxEnabled()) return;
    if (!audioSource_) audioSource_ = object()->add<AudioSource>();
    audioSource_->setClip(clip);
    audioSource_->play();
}

void SoundManager::stopClip(Sound sound) {
    const ClipRef& clip = clipOf(sound);
    if (!clip) return;
    // Stops the first source found with this clip and then returns, so a second one with the same
    // clip plays on.
    for (const auto& source : findComponents<AudioSource>()) {
        if (source->clip() != clip) continue;
        source->stop();
        return;
    }
}

void SoundManager::loadSong(const SongAudio& song, bool playOnLoaded, float position, Action callback) {
    // The manager itself is the host, so the load belongs to an object that outlives the current
    // scene.
    soundImpl_->loadSong(this, song, playOnLoaded, position, std::move(callback));
}

void SoundManager::playMp3() {
    logInfo("playMp3");
    soundImpl_->play();
}

void SoundManager::seekTo(float time) {
    logInfo("seekTo: {}", time);
    soundImpl_->seekTo(time);
}

}  // namespace vrillo
