#pragma once

#include "economy/songs/song_holder_general.h"

namespace vrillo {

class PillButton;
class Text;

/// The row of a song that can be locked, unlocked and played. `addSongRow` makes one.
class SongHolder : public SongHolderGeneral {
public:
    Handle<Shape> background;
    Handle<Text> title;
    Handle<Text> descriptionText;
    Object starLevel;
    Object buttonPlay;
    /// Holds `btnUnlock` and `iconLock`.
    Object lockedGroup;
    Object btnWatchAds;
    Handle<PillButton> btnUnlock;
    Object iconLock;
    /// Its parent is shown while a timed unlock runs.
    Handle<Text> textCountdown;
    Handle<Text> textRank;
    Object bgNewSong;

    bool isUnlocked30Mins = false;
    /// It shows the unlocked look.
    bool setUnlocked = false;

    /// Those of all loaded scenes: a song may have a row in several.
    static void updateAllRows();
    /// Opens the diamond store with no requirement.
    static void openDiamondStore();
    /// Marks a new song as played and loads the run in place of all scenes.
    static void loadGameplayScene(const SongRef& song);

    void setSongData(SongRef song);
    void updateUI();
    void onBtnUnlockClick();
    void onBtnWatchClick();
    void onClickButtonPlay() override;

    void onEnable() override;

protected:
    /// The song's files are ready: clears the stage and then runs the action.
    virtual void leaveForRun(Action loadRun);

private:
    void setSongUnlocked();
    void setLocked();
    void showLook(bool unlocked);
    Routine countDown();
    void onCountdown();

    void checkForUnlockSong(bool offerStore);
    void buy(int price);
    void showStoreForUnlockSong(int price);
    void unlockSong();
    static void showDialogSongRewarded(const SongRef& song);
    void play();

    RoutineHandle countdown_;
    /// A purchase or a play of this row is being carried out.
    bool leaving_ = false;
};

}  // namespace vrillo
