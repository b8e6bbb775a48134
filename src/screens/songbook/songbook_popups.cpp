/*
 * Lines up what the player sees when the song book has finished appearing. A start from a push
 * notification goes straight to the challenge and skips the rest. Otherwise the popups are put
 * into PopupQueue as functions, which do their work when their turn comes and pass the queue's
 * dismissal action on to the dialog they open. The free shop intro is the exception: it is shown
 * at once, outside the queue.
 */
#include "screens/songbook/songbook_popups.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/dialogs/popup_queue.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "economy/adverts/api_ads.h"
#include "economy/rewards/daily_reward.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "music/files/song_helper.h"
#include "online/challenge/challenge_helper.h"
#include "screens/rate_us/rate_us_manager.h"
#include "screens/songbook/challenge_entry.h"
#include "screens/songbook/free_shop_intro.h"
#include "screens/songbook/song_choice.h"
#include "screens/songbook/songbook_list.h"
#include "screens/songbook/songbook_menu.h"
#include "screens/songbook/songbook_transitions.h"
#include "screens/songbook/unlocked_song_scene.h"

namespace vrillo {

std::vector<SongRef> SongbookPopups::getNewUnlockedSongs() {
    return SongChoice::unlockedBetween(Songbook::lastStars(), User::main().stars());
}

void SongbookPopups::onAppearanceEffectCompleted() {
    // The song book may have begun to leave before its appearance was complete; then nothing is
    // queued.
    if (!book()->isFocus) return;
    // Reading the flag also clears it, so one push notification opens the challenge once.
    if (std::exchange(GameSystem::openFromPushNotification(), false)) {
        ChallengeHelper::forgetRemainingTime();
        return book()->challenge->onClickButtonChallenge();
    }
    if (DailyRewardScene::hasDailyReward()) showPopupDailyReward();
    // Kept in a variable so that both decisions below rest on the same answer.
    const bool songsUnlocked = canShowPopupNewUnlockedSong();
    if (songsUnlocked) {
        showPopupNewUnlockedSong();
    } else {
        checkToShowFreeShopIntro();
    }
    if (RateUsManager::needShowRateDialog()) PopupQueue::enqueue(RateUsManager::show);
    // This check must stay ahead of processNotification, which removes an entry: with one
    // notification waiting, the list would be empty afterwards and the stored songs would be
    // queued beside the announced one. Songs held back here stay in their list.
    if (!songsUnlocked && GameSystem::pendingNotifications().empty() && !SongData::pendingNewSongs().empty()) {
        enqueuePopupNewSong();
    }
    processNotification();
}

void SongbookPopups::showPopupDailyReward() {
    PopupQueue::enqueue(guarded(this, [this](const Action& onDismiss) {
        // One that is open already, as `--scene` opens it, stands for this popup rather than lie under a second.
        if (const auto open = findComponent<DailyRewardScene>(); open && !open->isClosing()) {
            open->onDismiss = onDismiss;
            return;
        }
        ApiAds::showInterstitialsAds();
        openDialog<DailyRewardScene>(DailyRewardScene::SCENE, this,
                                     [onDismiss](Handle<DailyRewardScene> popup) { popup->onDismiss = onDismiss; });
    }));
}

void SongbookPopups::showPopupNewUnlockedSong() {
    PopupQueue::enqueue(guarded(this, [this](Action onDismiss) {
        logInfo("show new songs++");
        // The songs are worked out afresh when the popup's turn comes, not when it is queued.
        showNewSongs(getNewUnlockedSongs(), std::move(onDismiss), false);
    }));
}

void SongbookPopups::enqueuePopupNewSong() {
    PopupQueue::enqueue(guarded(this, [this](Action onDismiss) {
        // The list is emptied as its songs are handed over, so they are not shown a second time.
        showNewSongs(std::exchange(SongData::pendingNewSongs(), {}), std::move(onDismiss), true);
    }));
}

void SongbookPopups::processNotification() {
    auto& pending = GameSystem::pendingNotifications();
    logInfo("processNotification count={}", pending.size());
    if (pending.empty()) return;
    // One notification is handled per appearance, the one at the front. It is read before the
    // erase, which ends the life of that element, and it is used up even if its song is unknown or
    // already played.
    const SongRef song = SongChoice::announcedBy(pending.front());
    pending.erase(pending.begin());
    if (!song || SongHelper::isNewSongPlayed(*song)) return;

    SongHelper::setUnplayedForNewSong(*song);
    SongData::AddToListNewSong(*song);
    book()->list->focusToSong(song);
    PopupQueue::enqueue(guarded(this, [this, song](Action onDismiss) {
        logInfo("show dialog NewSongUnlocked");
        showNewSongs({song}, std::move(onDismiss), true, true);
    }));
}

void SongbookPopups::showNewSongs(std::vector<SongRef> songs, Action onDismiss, bool changeTitle, bool announced) {
    // Runs when the popup is dismissed. finishAppearance leaves the preview off when unlocked
    // songs are to be shown, so it has to be resumed here.
    const Action dismiss = guarded(this, [this, onDismiss = std::move(onDismiss)] {
        callIfSet(onDismiss);
        book()->list->updateRows();
        book()->resumePreviewing();
    });
    openDialog<UnlockedSongScene>(
        SceneHelper::SN_NEW_UNLOCKED_SONG, this,
        [songs = std::move(songs), dismiss, changeTitle, announced](Handle<UnlockedSongScene> popup) {
            popup->setSongData(songs);
            if (changeTitle) popup->changeTitle();
            if (announced) logInfo("setData for NewSongUnlocked");
            popup->onDismiss = dismiss;
        });
}

void SongbookPopups::checkToShowFreeShopIntro() const {
    if (Prefs::getInt(FreeShopIntro::PREFS_SHOWN) != 0) return;
    // Saved before the intro is shown, so it is not repeated even if the app ends while the intro
    // is open.
    Prefs::setInt(FreeShopIntro::PREFS_SHOWN, 1);
    Prefs::save();
    const auto menu = book()->menu;
    const auto parts = book()->transitions;
    const Object overlay = Resources::instantiate(FreeShopIntro::RESOURCE, parts->menuRoot);
    // The path follows the names given in the scene's builder: "Content" from addGroup, "FreeShop"
    // from addFooterEntry. Renaming either there breaks this lookup.
    overlay->get<FreeShopIntro>()->show(parts->footerGroup->find("Content/FreeShop"), [menu] { menu->openFreeShop(); });
}

}  // namespace vrillo
