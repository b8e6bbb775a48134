/*
 * Keeps one preview current, advances its clock each frame and tells its owner about progress and
 * the end. A preview that reaches its duration gets `onStop(true)`, one that is cut short by
 * another gets `onStop(false)`. `pause` moves the current preview into a backup slot, where
 * `resume` finds it unless `play` or `release` has emptied the slot. Handlers may call back into
 * the previewer, so the members are updated before `onStop` runs.
 */
#include "music/audio/song_previewer.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "engine/base/state.h"
#include "engine/base/time.h"

namespace vrillo {

PreviewData::PreviewData(const SongRef& song, OnPreviewProgress progressHandler, OnStop stopHandler)
    : onProgress(std::move(progressHandler)), onStop(std::move(stopHandler)) {
    // Without music the duration stays 0, so the preview ends in its first frame unless somebody
    // sets a duration.
    if (!song->isEncrypted) return;
    songData = song;
    isEncrypted = true;
    duration = DEFAULT_DURATION;
}

void PreviewData::reset() {
    time = 0;
    playedNoteIndexes.clear();
}

Handle<SongPreviewer> SongPreviewer::instance() {
    return state<Handle<SongPreviewer>>();
}

PreviewRef SongPreviewer::createPreviewData(const SongRef& song, PreviewData::OnPreviewProgress onProgress,
                                            PreviewData::OnStop onStop) {
    return std::make_shared<PreviewData>(song, std::move(onProgress), std::move(onStop));
}

void SongPreviewer::onStart() {
    state<Handle<SongPreviewer>>() = this;
}

void SongPreviewer::play(PreviewRef preview, Action callback) {
    stopAndDispatchStopEvent();
    // A paused preview loses its music to this one, so it cannot be resumed.
    const PreviewRef paused = std::exchange(backupPreviewData_, nullptr);
    // If the paused preview is the one now starting, it goes on and must not hear of a stop.
    if (paused && paused != preview) callIfSet(paused->onStop, false);
    previewData_ = preview;
    callIfSet(preview->onResume);
    // `onResume` may have stopped this preview or started another. Going on would load this song's
    // music over the newer state.
    if (previewData_ != preview) return;

    elapsedTime_ = preview->time;
    if (preview->isEncrypted) {
        SoundManager::instance()->loadSong(*preview->songData, true, preview->time, std::move(callback));
    }
}

void SongPreviewer::stop() {
    const PreviewRef stopped = std::exchange(previewData_, nullptr);
    if (stopped && stopped->isEncrypted) SoundManager::instance()->stopMp3();
}

void SongPreviewer::stopAndDispatchStopEvent() {
    // `stop` empties the member, so this copy is what still reaches the handler and keeps the
    // preview alive while it runs.
    const PreviewRef stopped = previewData_;
    stop();
    if (stopped && stopped->onStop) stopped->onStop(false);
}

void SongPreviewer::release(const PreviewRef& preview) {
    if (previewData_ == preview) stop();
    if (backupPreviewData_ == preview) backupPreviewData_ = nullptr;
}

void SongPreviewer::pause() {
    // Only previews with music reach the backup slot, which is why `resume` can use `songData`
    // unchecked. A second `pause` returns here and leaves the slot as it is.
    if (!previewData_ || !previewData_->isEncrypted) return;
    SoundManager::instance()->pauseMp3();
    backupPreviewData_ = std::exchange(previewData_, nullptr);
}

void SongPreviewer::resume() {
    if (!backupPreviewData_) return;
    previewData_ = std::exchange(backupPreviewData_, nullptr);
    elapsedTime_ = previewData_->time;
    // A ball try-out may have used the music channel meanwhile.
    SoundManager::instance()->loadSong(*previewData_->songData, true, elapsedTime_);
}

void SongPreviewer::setDuration(float seconds) {
    if (previewData_) previewData_->duration = seconds;
}

void SongPreviewer::onFrame() {
    // The copy keeps the preview alive even if a handler releases it.
    const PreviewRef preview = previewData_;
    if (!preview) return;
    elapsedTime_ += Time::delta();
    if (elapsedTime_ < preview->duration) {
        preview->time = elapsedTime_;
        // At 7.5 of 30 seconds the row hears 0.25.
        if (preview->onProgress) preview->onProgress(preview->time / preview->duration);
        return;
    }

    // Stopped before the row hears of it, which may well start the next preview.
    stop();
    preview->reset();
    // Without an `onStop` handler the final progress of 1 is not reported either.
    if (!preview->onStop) return;
    if (preview->onProgress) preview->onProgress(1);
    preview->onStop(true);
}

}  // namespace vrillo
