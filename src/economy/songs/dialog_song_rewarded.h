#pragma once

#include "core/dialogs/dialog.h"
#include "economy/songs/song_stage.h"
#include "music/catalogue/song_data.h"

namespace vrillo {

class SongHolder;

/// Shows the song that an advert has unlocked, in a row from which it can be played.
class DialogSongRewarded : public Dialog, public SongStage {
public:
    Handle<SongHolder> songHolder;

    void setData(SongRef songData) const;
    /// Leaves together with the screen beneath it.
    void startDisappearanceEffect(Action onComplete) override;

protected:
    void removeSelf() override;
};

void buildSongRewardedScene(Object root);

}  // namespace vrillo
