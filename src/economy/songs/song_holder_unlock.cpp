/*
 * Takes a locked song row from a tap to a playable song, by diamonds, through the unlock dialog or
 * by a rewarded advert. The unlock button splits on the song's type: a diamond song is bought at
 * once or leads to the store, whose closing runs the same check again, while any other type opens
 * the dialog. The callbacks that finish an unlock check that the row still exists or carry the
 * song itself, since the row may be gone by then. The songbook's busy flag keeps taps out between
 * a purchase and the start of play.
 */
#include "core/dialogs/dialog.h"
#include "core/profile/diamond.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/analytics/user_properties.h"
#include "economy/songs/dialog_song_rewarded.h"
#include "economy/songs/dialog_unlock_song.h"
#include "economy/songs/song_holder.h"
#include "economy/songs/song_lock.h"
#include "economy/songs/song_stage.h"
#include "economy/store/diamond_store.h"
#include "engine/scene/scenes.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

constexpr float PLAY_AFTER_PURCHASE_SECONDS = 0.3F;

}  // namespace

void SongHolder::openDiamondStore() {
    OstrelAnalytics::logEventActionLabel("diamond_shop_open", "location", "Songbook", "item", "diamond");
    SoundManager::playSoundOnClick();
    DiamondStore::open();
}

void SongHolder::onBtnUnlockClick() {
    if (SongbookStage::isBusy()) return;
    SoundManager::playSoundOnClick();
    checkForUnlockSong(true);
}

// `offerStore` is true for a tap and false when the store has closed, so a player who leaves it
// without enough diamonds is not sent straight back in.
void SongHolder::checkForUnlockSong(bool offerStore) {
    if (setUnlocked) return;
    if (songData->type != SongData::TYPE_DIAMOND) return unlockSong();
    const int price = SongLock::price(*songData);
    if (User::main().diamonds() >= price) return buy(price);
    if (offerStore) showStoreForUnlockSong(price);
}

void SongHolder::buy(int price) {
    Diamond::init();
    // Payment comes before the unlock: when the debit is refused, the song stays locked and no
    // song start is logged.
    if (!Diamond::updateUserDiamond(-price)) return;
    SongHelper::setUnlockedByDiamond(songData->songId);
    SongHelper::logEventSongStart(*songData, "diamond");
    DiamondUIDirector::updateAllObjects();
    SoundManager::instance()->playClip(Sound::Unlock);
    updateUI();
    leaving_ = true;
    SongbookStage::setBusy(true);
    // The delay belongs to the game, so it still ends if the row is destroyed meanwhile. The busy
    // flag is then released here, or the songbook would go on ignoring taps.
    Tweener(Owner::game()).delay(PLAY_AFTER_PURCHASE_SECONDS, [row = Handle(this)] {
        if (!row) return SongbookStage::setBusy(false);
        row->leaving_ = false;
        row->play();
    });
}

void SongHolder::showStoreForUnlockSong(int price) {
    DiamondStore::openFor(RequirementType::UNLOCK_SONG, price, guarded(this, [this] { checkForUnlockSong(false); }));
}

void SongHolder::unlockSong() {
    if (Scenes::isLoaded(DialogUnlockSong::SCENE)) return;
    // The method "ad" leads to the reward dialog, which needs the song alone. Any other method
    // refreshes the rows and plays only if this row still exists.
    const auto onUnlocked = [row = Handle(this), song = songData](const std::string& method) {
        if (method == "ad") return showDialogSongRewarded(song);
        updateAllRows();
        if (row) row->play();
    };
    openDialog<DialogUnlockSong>(DialogUnlockSong::SCENE, this, [this, onUnlocked](Handle<DialogUnlockSong> dialog) {
        dialog->setData(songData);
        dialog->setCallback(onUnlocked);
    });
}

void SongHolder::onBtnWatchClick() {
    if (SongbookStage::isBusy()) return;
    SoundManager::playSoundOnClick();
    // The reward must not depend on the row, which a new song list may replace during the advert.
    watchRewardedVideo(
        Owner::game(),
        [song = songData] {
            OstrelAnalytics::logEventAction("song_unlock_by_ads", "song_name", song->title);
            UserProperties::totalSongBuy.add();
            SongHelper::setUnlockedByWatchingAds(song->songId);
        },
        [song = songData](bool earned) {
            if (earned) showDialogSongRewarded(song);
        });
}

void SongHolder::showDialogSongRewarded(const SongRef& song) {
    updateAllRows();
    openDialog<DialogSongRewarded>(SceneHelper::SN_DIALOG_SONG_REWARDED, Owner::game(),
                                   [song](Handle<DialogSongRewarded> dialog) { dialog->setData(song); });
}

}  // namespace vrillo
