#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "music/catalogue/song_data.h"

namespace vrillo {

/// The state of one row's preview. It outlasts a stop, so that the next start goes on from there.
/// The previewer may outlive the row: wrap callbacks that capture `this` in `guarded`.
struct PreviewData {
    using OnPreviewProgress = std::function<void(float fraction)>;
    using OnStop = std::function<void(bool ranToEnd)>;

    static constexpr float DEFAULT_DURATION = 30;

    PreviewData(const SongRef& song, OnPreviewProgress progressHandler, OnStop stopHandler);

    /// The next start begins at the song's start.
    void reset();

    /// In seconds.
    float duration = 0;
    float time = 0;
    /// For the row to keep the notes that it has pulsed on.
    std::vector<int> playedNoteIndexes;
    /// There is music to play.
    bool isEncrypted = false;
    SongRef songData;
    OnPreviewProgress onProgress;
    OnStop onStop;
    /// Called at each start.
    Action onResume;
};
using PreviewRef = std::shared_ptr<PreviewData>;

/// Plays one preview at a time through the song's music channel.
class SongPreviewer : public Component {
public:
    /// The one that started last; empty when its screen has gone.
    static Handle<SongPreviewer> instance();
    static PreviewRef createPreviewData(const SongRef& song, PreviewData::OnPreviewProgress onProgress,
                                        PreviewData::OnStop onStop);

    /// Cuts the running preview short. The callback runs when the music has loaded.
    void play(PreviewRef preview, Action callback = {});
    /// Without calling the preview's `onStop`.
    void stop();
    void stopAndDispatchStopEvent();
    /// The same as `stop` for this preview alone, be it playing or paused.
    void release(const PreviewRef& preview);
    void pause();
    void resume();
    void setDuration(float seconds);

    bool isPreviewing() const { return previewData_ != nullptr; }
    const PreviewRef& previewData() const { return previewData_; }

    void onStart() override;
    void onFrame() override;

private:
    PreviewRef previewData_;
    PreviewRef backupPreviewData_;
    float elapsedTime_ = 0;
};

}  // namespace vrillo
