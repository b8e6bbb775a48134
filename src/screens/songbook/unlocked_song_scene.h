#pragma once

#include <vector>

#include "core/dialogs/dialog.h"
#include "economy/songs/song_holder.h"

namespace vrillo {

class ScrollView;

/// Lists songs that the player has just gained.
class UnlockedSongScene : public Dialog {
public:
    Handle<ScrollView> listview;
    Handle<Text> title;
    /// Runs when it closes without a play.
    Action onDismiss;
    float maxDialogHeight = 1200;

    void setSongData(const std::vector<SongRef>& songs);
    /// For songs that are new to the catalogue rather than unlocked.
    void changeTitle() const;

    /// An action means that it closes for a play, which drops the popups that wait behind it.
    void closeDialog(Action onComplete) override;
    void onStart() override;

protected:
    void removeSelf() override;
};

/// A row of that popup, which closes it for a play.
class UnlockedSongHolder : public SongHolder {
protected:
    void leaveForRun(Action loadRun) override;
};

void buildUnlockedSongScene(Object root);

}  // namespace vrillo
