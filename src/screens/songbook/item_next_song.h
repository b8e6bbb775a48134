#pragma once

#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "music/audio/song_previewer.h"
#include "music/notes/song_model.h"

namespace vrillo {

class Image;
class RotateOverTime;
class Text;

/// The large record at the top of the song book, which previews the song to play next and beats to its notes.
class ItemNextSong : public Component {
public:
    static constexpr float ZOOM_IN_SECONDS = 0.51F;

    // These three have a canvas group each.
    Handle<Text> title;
    Object disc;
    Object buttonPlay;
    Handle<RotateOverTime> discRotateOverTime;
    Object discZoomingBg;
    Handle<Image> previewIcon;
    /// Beats along, wherever it is.
    Object iconHeartRate;

    SongRef songData;
    bool isPreviewing = false;
    /// Keeps the preview from starting by itself.
    bool isPausedByUser = false;

    /// Without a song the card is hidden.
    void setData(SongRef song);
    void setDisappeared() const;
    void zoomIn() const;
    void zoomOut() const;

    void onClickButtonPlay();
    void onClickButtonPreview();
    void previewTheSong();
    bool isTheSongDownloaded() const;

    void onDisable() override;

private:
    void zoom(Object part, bool in, float delay) const;
    void startPreview();
    void showPreviewing(bool playing);
    void trackPlayingNotes();
    Routine trackNotes(std::vector<SongModel::Note> notes);
    Routine restartPreview();
    void zoomDiscBg(float gap) const;

    PreviewRef previewData_;
};

}  // namespace vrillo
