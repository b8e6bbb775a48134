/*
 * Reads one song at a time in a routine and plays it through a single audio source, made at the
 * first load. While a load runs, `entry_` holds how its music is to begin, and `putOn` uses it up.
 * `isLoaded_` guards the source: it is true only while a clip is on, so the controls do nothing
 * before that.
 */
#include "core/sound/engine_audio.h"

#include <utility>

#include "core/util/load_from_path.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {

void EngineAudio::loadSong(Handle<Component> host, const SongAudio& song, bool playOnLoaded, float position,
                           Action callback) {
    if (!song.isEncrypted) return;
    if (!audioSource_) audioSource_ = host->object()->addChild("EngineAudio")->add<AudioSource>();

    const auto path = pathInside(dataDir(), song.mp3 + ".mp3").value_or("");
    logInfo("loadSong: downloaded: file://{}", path.string());
    // Set before the routine starts, because `putOn` reads it when the file arrives. With no entry
    // the music is put on but stays silent until `play`.
    entry_ = playOnLoaded ? std::optional(Entry{position}) : std::nullopt;
    // An earlier load that finished later would put the wrong song on.
    loading_.stop();
    // Music that is not playing, such as a stopped preview before a run, is let go before the next is read.
    if (!isPlaying()) unloadSong();
    const auto onRead = [this, path, callback = std::move(callback)](LoadedFile file) {
        if (!file.clip) logWarning("No music in {}", path.string());
        putOn(std::move(file.clip));
        callIfSet(callback);
    };
    loading_ = host->startRoutine(Utils::loadFromPath(TypeDownload::Audio, path, onRead));
}

void EngineAudio::putOn(ClipRef clip) {
    // Must come before the move, which empties `clip`, and before the calls below, which check the
    // flag.
    isLoaded_ = clip != nullptr;
    audioSource_->setClip(std::move(clip));
    // A load at position 30 that is paused meanwhile holds {30, true}: the source seeks to 30,
    // starts and pauses at once, so `unPause` goes on from 30.
    if (const auto entry = std::exchange(entry_, std::nullopt)) {
        seekTo(entry->position);
        play();
        if (entry->paused) pause();
    }
}

// Leaves `entry_` alone, because `loadSong` calls this after setting it.
void EngineAudio::unloadSong() {
    isLoaded_ = false;
    loading_.stop();
    if (audioSource_) audioSource_->setClip(nullptr);
}

void EngineAudio::seekTo(float time) {
    if (isLoaded_) audioSource_->seek(time);
}

void EngineAudio::play() {
    setVolume(1);
    if (isLoaded_) audioSource_->play();
}

void EngineAudio::stop() {
    // A load under way goes on, but its music will no longer start by itself.
    entry_.reset();
    if (isLoaded_) audioSource_->stop();
}

void EngineAudio::pause() {
    if (entry_) entry_->paused = true;
    if (isLoaded_) audioSource_->pause();
}

void EngineAudio::unPause() {
    if (entry_) entry_->paused = false;
    if (isLoaded_) audioSource_->unPause();
}

double EngineAudio::songSeconds() const {
    return isLoaded_ ? audioSource_->clip()->seconds() : 0;
}

bool EngineAudio::isPlaying() const {
    return isLoaded_ && audioSource_->isPlaying();
}

void EngineAudio::setVolume(float volume) {
    if (!isLoaded_) return;
    // A running fade would overwrite the new volume at its next step.
    fade_.kill();
    audioSource_->setVolume(volume);
}

void EngineAudio::fadeOutMusic(int time) {
    if (!isLoaded_) return;
    fade_.kill();
    fade_ = audioSource_->tween().value(audioSource_->volume(), 0, static_cast<float>(time),
                                        [source = audioSource_](float volume) { source->setVolume(volume); });
}

void EngineAudio::setMusicSpeed(float percent) {
    if (isLoaded_) audioSource_->setPitch(percent);
}

float EngineAudio::currentTime() const {
    return isLoaded_ ? audioSource_->time() : 0;
}

}  // namespace vrillo
