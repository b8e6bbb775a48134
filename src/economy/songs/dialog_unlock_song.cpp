/*
 * Sells one song for diamonds or lends it for an advert. A tap on the pay button either pays at
 * once or opens the diamond store, and the store's closing leads back to the same check. Both ways
 * store the unlock first and end in closeAsUnlocked, which reports the method once the dialog has
 * closed.
 */
#include "economy/songs/dialog_unlock_song.h"

#include "core/localisation/localized_text.h"
#include "core/profile/diamond.h"
#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/style.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/rewards/diamond_collecting.h"
#include "economy/rewards/reward_flight.h"
#include "economy/store/diamond_store.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

constexpr float FLIGHT_SECONDS = 0.5F;
constexpr Vec2 FLIGHT_BEND{-160, -700};

}  // namespace

void DialogUnlockSong::onCreate() {
    // The price for songs that have none of their own; setData may replace it.
    setPrice(RemoteConfig::getInstance().getConfigSongUnlockPrice());
}

void DialogUnlockSong::setPrice(int price) {
    unlockPrice = price;
    priceText->setText(fmt::format("-{}", price));
}

void DialogUnlockSong::setData(SongRef song) {
    // Without a song the dialog keeps its empty texts, and payOrOfferStore does nothing.
    if (!song) return;
    songData = std::move(song);
    title->setText(songData->title);
    // A price of 0 keeps the configured one.
    if (songData->price > 0) setPrice(songData->price);
    description->updateValues({std::to_string(songData->starsToUnlock)});
    // Songs of this type can be had for diamonds alone.
    if (songData->type == SongData::TYPE_DIAMOND) buttonWatchAds->setActive(false);
}

void DialogUnlockSong::payOrOfferStore(bool showDiamondStore) {
    if (!songData || busy_ || isClosing()) return;
    SoundManager::playSoundOnClick();
    // A balance equal to the price is enough: 50 diamonds buy a song at 50.
    if (User::main().diamonds() >= unlockPrice) return pay();
    if (showDiamondStore) showStore();
}

void DialogUnlockSong::pay() {
    Diamond::init();
    // The charge comes first, so a refused one unlocks nothing and leaves the dialog usable.
    if (!Diamond::updateUserDiamond(-unlockPrice)) return;
    // From here on the back key, the close button and both offers are ignored until the dialog
    // closes.
    busy_ = true;
    OstrelAnalytics::logEventAction("song_unlock", "song_id", songData->songId);
    // Stored before the flight, so that a paid song is not lost if the animation never lands.
    SongHelper::setUnlockedByDiamond(songData->songId);

    const Action onLanding = [this] {
        closeAsUnlocked("diamond");
        SongHelper::logEventSongStart(*songData, "diamond");
        SoundManager::instance()->playClip(Sound::Gems);
        DiamondUIDirector::updateAllObjects();
    };
    const Object counter = frontDiamondCounter();
    // With no counter to fly from, the purchase finishes at once.
    if (!counter) return onLanding();
    // A copy sets off, so that the flight is above this dialog and not beneath it with the counter.
    const Object icon = counter->find("Icon");
    const Object start = icon->clone(object());
    start->setWorldPosition(icon->worldPosition());
    start->setActive(false);
    RewardFlight::fly(this, start, iconUnlockPermenent,
                      {.seconds = FLIGHT_SECONDS, .bend = FLIGHT_BEND, .trail = Palette::CYAN}, onLanding);
}

void DialogUnlockSong::showStore() {
    OstrelAnalytics::logEventAction("diamond_shop_open", "location", "unlockSong");
    DiamondStore::openFor(RequirementType::UNLOCK_SONG, unlockPrice, guarded(this, [this] {
                              logInfo("onDialogDiamondStoreClose");
                              // False keeps the store from opening again when the player returns
                              // still short of diamonds.
                              payOrOfferStore(false);
                          }));
}

void DialogUnlockSong::watchAd() {
    if (busy_) return;
    SoundManager::playSoundOnClick();
    watchRewardedVideo(
        this,
        [this] {
            // Storing the unlock and closing are separate steps: this callback stores, the next
            // one closes if the advert was earned.
            if (songData && !busy_) SongHelper::setUnlocked30Mins(songData->songId);
        },
        [this](bool earned) {
            if (earned && !busy_) closeAsUnlocked("ad");
        });
}

void DialogUnlockSong::closeAsUnlocked(const std::string& method) {
    closeDialog([this, method] { callIfSet(onUnlocked, method); });
}

}  // namespace vrillo
