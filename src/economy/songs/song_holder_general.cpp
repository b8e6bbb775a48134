/*
 * Runs the preview of a row's song and keeps the disc, button and ring in step with it. A tap
 * loads the files, startPreview creates or reuses the preview data, and the previewer then reports
 * back through callbacks. showPreviewing is the one place that switches the look, whichever way a
 * preview starts or stops.
 */
#include "economy/songs/song_holder_general.h"

#include <utility>

#include "core/ui/animations/motions.h"
#include "economy/songs/preview_progress_director.h"
#include "economy/songs/song_preview.h"
#include "economy/songs/song_row_scene.h"
#include "economy/songs/song_stage.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

constexpr float TAIL_SECONDS = 1;
constexpr double RESTART_SECONDS = 2;

}  // namespace

void SongHolderGeneral::onSetSongData() {
    // Must come before the reset below, since releasing the preview needs the old data.
    stopOwnPreview();
    // Makes the next preview build data for the new song instead of going on with the former one.
    previewData = nullptr;
    if (discLabel) discLabel->color = songColor(songData->songId);
    if (!iconNew) return;
    iconNew->setActive(isNewAndUnplayed());
    discRotateOverTime->object()->setActive(!iconNew->activeSelf());
}

bool SongHolderGeneral::isNewAndUnplayed() const {
    return songData->isNewSong && !SongHelper::isNewSongPlayed(*songData);
}

void SongHolderGeneral::OnClickButtonPreview() {
    if (SongbookStage::isBusy()) return;
    if (isPreviewing) return stopOwnPreview();
    previewTheSong();
}

void SongHolderGeneral::previewTheSong(Action onLoaded) {
    if (isPreviewing || !songData) return;
    SongHelper::loadSong(songData, guarded(this, [this, onLoaded = std::move(onLoaded)] { startPreview(onLoaded); }));
}

void SongHolderGeneral::startPreview(Action onLoaded) {
    // Checked again because the row may have been hidden, or its preview started, while the files
    // were loading.
    if (isPreviewing || !isRunning()) return;
    if (!previewData) {
        previewData = SongPreviewer::createPreviewData(
            songData, guarded(this, [this](float fraction) { onPreviewProgress(fraction); }),
            guarded(this, [this](bool ranToEnd) { onPreviewStop(ranToEnd); }));
        previewData->onResume = guarded(this, [this] { trackPlayingNotes(); });
    }
    // This stops the note tracking, so it comes before play, whose onResume may start it anew.
    showPreviewing(true);
    SongPreview::previewerFor(object())->play(previewData, std::move(onLoaded));
}

void SongHolderGeneral::stopOwnPreview() {
    if (!isPreviewing) return;
    if (const auto previewer = SongPreviewer::instance()) previewer->release(previewData);
    showPreviewing(false);
}

void SongHolderGeneral::showPreviewing(bool playing) {
    isPreviewing = playing;
    // Tracking belongs to one stretch of playing; onResume starts it again.
    trackCoroutine_.stop();
    if (imgPlay) imgPlay->sprite = playing ? iconPause : iconPlay;
    if (discRotateOverTime) discRotateOverTime->setEnabled(playing);
    if (previewProgress) previewProgress->object()->setActive(playing);
}

void SongHolderGeneral::trackPlayingNotes() {
    auto notes = SongPreview::readNotes(*songData, TAIL_SECONDS);
    if (notes && iconNew && songData->isEncrypted && isNewAndUnplayed()) {
        trackCoroutine_ = startRoutine(trackEncryptedSong(std::move(*notes)));
    }
}

Routine SongHolderGeneral::trackEncryptedSong(std::vector<SongModel::Note> notes) {
    for (;;) {
        const auto due = SongPreview::takeDueNote(*previewData, notes);
        // The pulse lasts until the next note: notes at 1.0 and 1.5 give 0.5. The last note has no
        // successor and gets none.
        if (due && *due + 1 < notes.size()) SongPreview::pulse(iconNew, notes[*due + 1].time - notes[*due].time);
        co_await nextFrame();
    }
}

void SongHolderGeneral::onPreviewProgress(float fraction) const {
    // During a drag the ring follows the finger, not the music.
    if (!isSeeking && previewProgress) previewProgress->fillAmount = fraction;
}

void SongHolderGeneral::onPreviewStop(bool ranToEnd) {
    showPreviewing(false);
    // A preview that was stopped early stays stopped; one that reached its end repeats after a
    // pause.
    if (ranToEnd) startRoutine(restartPreview());
}

Routine SongHolderGeneral::restartPreview() {
    co_await seconds(RESTART_SECONDS);
    // Gives way if another preview has started during the pause.
    if (!SongPreview::isPlaying()) OnClickButtonPreview();
}

void SongHolderGeneral::onSeek(std::string_view state, float fraction) {
    isSeeking = state != PreviewProgressDirector::ENDED;
    // The first event carries no real fraction, and using it would throw the ring back to the
    // start.
    if (!isPreviewing || state == PreviewProgressDirector::BEGAN) return;
    previewProgress->fillAmount = fraction;
    if (isSeeking) return;
    stopOwnPreview();
    // The data exists here because a preview is running. The time is written after the reset, so
    // the reset can't undo it: a fraction of 0.25 and a duration of 120 resume at 30.
    previewData->reset();
    previewData->time = fraction * previewData->duration;
    startPreview({});
}

}  // namespace vrillo
