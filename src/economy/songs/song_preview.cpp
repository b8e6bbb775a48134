/*
 * Holds the shared steps of a song preview: find or create the previewer, load the notes, then
 * step through them and pulse an object to the beat. A screen needs `previewerFor` before
 * `readNotes`, which uses the instance without checking it.
 */
#include "economy/songs/song_preview.h"

#include <algorithm>
#include <exception>

#include "core/dialogs/dialog_util.h"
#include "economy/analytics/ostrel_analytics.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"

namespace vrillo {

Handle<SongPreviewer> SongPreview::previewerFor(Object member) {
    if (!SongPreviewer::instance()) member->scene()->add<SongPreviewer>()->onStart();
    return SongPreviewer::instance();
}

bool SongPreview::isPlaying() {
    const auto previewer = SongPreviewer::instance();
    return previewer && previewer->isPreviewing();
}

void SongPreview::stop() {
    if (const auto previewer = SongPreviewer::instance()) previewer->stopAndDispatchStopEvent();
}

std::optional<std::vector<SongModel::Note>> SongPreview::readNotes(const SongData& song, float tail) {
    try {
        const auto model = SongModel::Song::GenerateSongFromFile(song);
        SongPreviewer::instance()->setDuration(model.duration + tail);
        return model.mainTrack().notes;
    } catch (const std::exception& error) {
        logError("cannot preview {}: {}", song.songId, error.what());
        OstrelAnalytics::logEventLoadSongError(song);
        DialogUtil::showDialogUnknownError();
        return std::nullopt;
    }
}

std::optional<std::size_t> SongPreview::takeDueNote(PreviewData& preview, std::span<const SongModel::Note> notes) {
    constexpr float LAG_SECONDS = 0.1F;
    if (preview.playedNoteIndexes.empty()) preview.playedNoteIndexes = {0};
    int& played = preview.playedNoteIndexes.front();
    const std::size_t next = static_cast<std::size_t>(played) + 1;
    if (next >= notes.size() || preview.time < notes[next].time + LAG_SECONDS) return std::nullopt;
    ++played;
    return next;
}

void SongPreview::pulse(Object target, float gap, float maximum) {
    // A gap of 0.4 s gives 0.2 s up and 0.1 s down; a gap of 4 s hits both caps, 0.3 and 0.5.
    const float up = std::min(0.3F, gap * 0.5F);
    const float down = std::clamp(gap * 0.25F, 0.1F, 0.5F);
    // A beat still running is dropped first, or two tweens would drive the same scale.
    Tweens::killOn(target);
    Tweener(target).scale(target, maximum, up).ease(Ease::Linear).onComplete([target, down] {
        Tweener(target).scale(target, 1.0F, down).ease(Ease::Linear);
    });
}

}  // namespace vrillo
