#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "music/audio/song_previewer.h"
#include "music/notes/song_model.h"

namespace vrillo {

class Image;
class Ring;
class RotateOverTime;
class Shape;

/// Base of every song row: holds its song, and previews it. `addPreviewDisc` makes and wires what it needs.
class SongHolderGeneral : public Component {
public:
    Handle<Image> imgPlay;
    Sprite iconPlay;
    Sprite iconPause;
    Handle<Ring> previewProgress;
    Handle<RotateOverTime> discRotateOverTime;
    /// The middle of the disc, which takes the song's colour.
    Handle<Shape> discLabel;
    /// Takes the disc's place for a new song; may be empty.
    Object iconNew;

    SongRef songData;
    bool isPreviewing = false;
    /// Kept between previews, so that the next one goes on where this one stopped.
    PreviewRef previewData;
    bool isSeeking = false;

    void OnClickButtonPreview();
    void previewTheSong(Action onLoaded = {});
    /// The ring's knob is being dragged; see `PreviewProgressDirector`.
    void onSeek(std::string_view state, float fraction);
    virtual void onClickButtonPlay() = 0;

    void onDisable() override { stopOwnPreview(); }

protected:
    /// To be called after `songData` has changed.
    void onSetSongData();
    bool isNewAndUnplayed() const;

private:
    void startPreview(Action onLoaded);
    void stopOwnPreview();
    void showPreviewing(bool playing);
    void trackPlayingNotes();
    Routine trackEncryptedSong(std::vector<SongModel::Note> notes);
    void onPreviewProgress(float fraction) const;
    void onPreviewStop(bool ranToEnd);
    Routine restartPreview();

    RoutineHandle trackCoroutine_;
};

}  // namespace vrillo
