/*
 * Shows one song on a card that can play or preview it. A tap on play claims the song book through
 * beginAction, loads the song and opens the gameplay scene once the disappearance effect is over.
 * A preview goes from previewTheSong through loadSong to startPreview; its onResume then starts
 * trackNotes, which pulses the card to the notes, ends the preview and hands over to
 * restartPreview. showPreviewing keeps isPreviewing, the turning disc and the icon in step.
 */
#include "screens/songbook/item_next_song.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "core/ui/animations/motions.h"
#include "economy/songs/song_holder.h"
#include "economy/songs/song_preview.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "music/files/song_helper.h"
#include "screens/songbook/songbook.h"

namespace vrillo {
namespace {

constexpr float SMALL = 0.2F;
constexpr float TAIL_SECONDS = 2;
constexpr double STOP_AFTER_SECONDS = 0.5;
constexpr double RESTART_SECONDS = 3;

}  // namespace

void ItemNextSong::setData(SongRef song) {
    // From here on songData is tested, since the parameter has been moved from.
    songData = std::move(song);
    object()->setActive(songData != nullptr);
    if (songData) title->setText(songData->title);
}

void ItemNextSong::setDisappeared() const {
    tween().killAll();
    for (const Object part : {disc, title->object(), buttonPlay}) {
        part->setLocalScale(SMALL);
        part->get<CanvasGroup>()->alpha = 0;
    }
}

// The last part starts after 0.21 seconds and takes 0.3, so the whole lasts 0.51, the value of
// ZOOM_IN_SECONDS; change them together.
void ItemNextSong::zoomIn() const {
    tween().killAll();
    zoom(disc, true, 0);
    zoom(title->object(), true, 0.15F);
    zoom(buttonPlay, true, 0.21F);
}

void ItemNextSong::zoomOut() const {
    tween().killAll();
    zoom(buttonPlay, false, 0);
    zoom(title->object(), false, 0.06F);
    zoom(disc, false, 0.14F);
}

void ItemNextSong::zoom(Object part, bool in, float delay) const {
    const float duration = in ? 0.3F : 0.2F;
    tween().scale(part, in ? 1 : SMALL, duration).delay(delay);
    tween().fade(part->get<CanvasGroup>(), in ? 1 : 0, duration).delay(delay);
}

void ItemNextSong::onClickButtonPlay() {
    const auto book = Songbook::instance();
    if (!book->beginAction()) return;
    SongHelper::logEventSongStart(*songData, "default");
    SoundManager::instance()->playClip(Sound::Play);
    // The inner lambda holds the song of this tap, so a later setData does not change which one is
    // opened.
    SongHelper::loadSong(songData, guarded(book, [book, song = songData] {
                             book->startDisappearanceEffect([song] { SongHolder::loadGameplayScene(song); });
                         }));
}

void ItemNextSong::onClickButtonPreview() {
    if (SongbookStage::isBusy()) return;
    // A tap during a preview sets the flag and a tap at rest clears it, without which
    // previewTheSong would return at once.
    isPausedByUser = isPreviewing;
    if (!isPreviewing) return previewTheSong();
    SongPreview::previewerFor(object())->release(previewData_);
    showPreviewing(false);
}

void ItemNextSong::previewTheSong() {
    if (isPreviewing || isPausedByUser) return;
    logInfo("previewTheSong");
    SongHelper::loadSong(songData, guarded(this, [this] { startPreview(); }));
}

bool ItemNextSong::isTheSongDownloaded() const {
    return songData && (songData->isLocalSong() || SongHelper::isDownloaded(*songData));
}

void ItemNextSong::onDisable() {
    if (const auto previewer = SongPreviewer::instance()) previewer->stop();
}

void ItemNextSong::startPreview() {
    // Checked again after loading: two requests made before either has loaded both arrive here.
    if (isPreviewing) return;
    if (!previewData_) {
        previewData_ = SongPreviewer::createPreviewData(
            songData, {}, guarded(this, [this](bool /*ranToEnd*/) { showPreviewing(false); }));
        previewData_->onResume = guarded(this, [this] { trackPlayingNotes(); });
    }
    // Comes before play, because it stops all routines and would end a trackNotes that play had
    // already set off through onResume.
    showPreviewing(true);
    SongPreview::previewerFor(object())->play(previewData_);
}

void ItemNextSong::showPreviewing(bool playing) {
    isPreviewing = playing;
    discRotateOverTime->setEnabled(playing);
    previewIcon->sprite = Sprites::get(playing ? "icons/pause" : "icons/sound");
    stopAllRoutines();
}

void ItemNextSong::trackPlayingNotes() {
    if (auto notes = SongPreview::readNotes(*songData, TAIL_SECONDS)) startRoutine(trackNotes(std::move(*notes)));
}

Routine ItemNextSong::trackNotes(std::vector<SongModel::Note> notes) {
    do {
        co_await nextFrame();
        if (const auto due = SongPreview::takeDueNote(*previewData_, notes)) {
            // The pulse is given the time to the next note: with notes at 1.0 and 1.5 that is 0.5,
            // and the last note gets 1.
            zoomDiscBg(*due + 1 < notes.size() ? notes[*due + 1].time - notes[*due].time : 1);
        }
    } while (static_cast<std::size_t>(previewData_->playedNoteIndexes.front()) + 1 < notes.size());
    co_await seconds(STOP_AFTER_SECONDS);
    SongPreview::previewerFor(object())->release(previewData_);
    showPreviewing(false);
    previewData_->reset();
    // Started after showPreviewing, whose stopAllRoutines would cancel this wait.
    startRoutine(restartPreview());
}

Routine ItemNextSong::restartPreview() {
    co_await seconds(RESTART_SECONDS);
    if (!SongPreview::isPlaying() && Songbook::instance()->isFocus) onClickButtonPreview();
}

void ItemNextSong::zoomDiscBg(float gap) const {
    SongPreview::pulse(discZoomingBg, gap);
    SongPreview::pulse(buttonPlay, gap);
    SongPreview::pulse(iconHeartRate, gap, 1.25F);
}

}  // namespace vrillo
