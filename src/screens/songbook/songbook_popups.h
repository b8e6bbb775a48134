#pragma once

#include <vector>

#include "music/catalogue/song_data.h"
#include "screens/songbook/songbook.h"

namespace vrillo {

/// What greets the player at the end of the song book's first appearance.
class SongbookPopups : public SongbookPart {
public:
    static std::vector<SongRef> getNewUnlockedSongs();
    static bool canShowPopupNewUnlockedSong() { return !getNewUnlockedSongs().empty(); }

    void onAppearanceEffectCompleted();

private:
    void showPopupDailyReward();
    void showPopupNewUnlockedSong();
    void enqueuePopupNewSong();
    void processNotification();
    void checkToShowFreeShopIntro() const;
    /// An announced song is one of a push notification.
    void showNewSongs(std::vector<SongRef> songs, Action onDismiss, bool changeTitle, bool announced = false);
};

}  // namespace vrillo
