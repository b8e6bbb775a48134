/*
 * Takes the song book's taps on shops, settings and dialogs and turns them into scene loads. A way
 * to another screen passes beginLeaving first; the next scene is then loaded by the callback of
 * the disappearance, so it appears once the song book has faded. The daily reward and the diamond
 * store open over the song book and pass beginDialog, which has no disappearance to wait for and
 * lifts its guard by a timer. The static methods at the end touch no song book state.
 */
#include "screens/songbook/songbook_menu.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "economy/adverts/api_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/promotion/store_page.h"
#include "economy/rewards/daily_reward.h"
#include "economy/rewards/reward_dialogs.h"
#include "economy/shops/shop_scenes.h"
#include "economy/songs/song_holder.h"
#include "economy/songs/song_preview.h"
#include "economy/store/diamond_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "screens/settings/setting_scene.h"
#include "screens/songbook/songbook_transitions.h"

namespace vrillo {
namespace {

constexpr float DIALOG_GUARD_SECONDS = 0.5F;

void loadWithInterstitial(const char* scene) {
    Scenes::loadAdditive(scene);
    ApiAds::showInterstitialsAds();
}

/// The piece of that number, not counting empty ones; empty when there is none.
std::string_view piece(std::string_view text, char separator, int number) {
    while (!text.empty()) {
        const std::string_view head = text.substr(0, text.find(separator));
        // The number counts down on filled pieces alone, so piece 1 of ";;a;b" is "b".
        if (!head.empty() && number-- == 0) return head;
        // The last piece has no separator after it; the minimum keeps the cut within the text.
        text.remove_prefix(std::min(head.size() + 1, text.size()));
    }
    return {};
}

struct EventPair {
    std::string_view key;
    std::string_view value;
};

EventPair eventPair(std::string_view text) {
    // A pair counts only with both halves: "key", "key@" and "@value" have no second piece, and
    // all give an empty pair.
    const std::string_view value = piece(text, '@', 1);
    return value.empty() ? EventPair{} : EventPair{piece(text, '@', 0), value};
}

}  // namespace

bool SongbookMenu::beginLeaving(std::string_view analyticsEvent) const {
    // Refused before anything else happens, so an ignored tap is neither logged nor heard.
    if (!book()->beginAction()) return false;
    SongPreview::previewerFor(object())->pause();
    OstrelAnalytics::logEventCount(analyticsEvent);
    SoundManager::playSoundOnClick();
    return true;
}

bool SongbookMenu::beginDialog() const {
    if (!book()->beginAction()) return false;
    tween().delay(DIALOG_GUARD_SECONDS, [this] { book()->isAnimating = false; });
    return true;
}

void SongbookMenu::openShop() const {
    if (!beginLeaving("shop_open")) return;
    book()->transitions->disappearExceptDiamondGroup([] { loadWithInterstitial(ShopScenes::BALL_SHOP); });
}

void SongbookMenu::openFreeShop() const {
    if (!beginLeaving("free_shop_open")) return;
    book()->transitions->startDisappearanceEffectExceptDiamondGroup(
        [] { loadWithInterstitial(SceneHelper::SN_FREE_SHOP); });
}

void SongbookMenu::openSettingScene() const {
    if (!beginLeaving("settings_open")) return;
    ApiAds::showInterstitialsAds();
    book()->startDisappearanceEffect([] { Scenes::loadAdditive(SettingScene::SCENE); });
}

void SongbookMenu::openDailyReward() const {
    if (!beginDialog()) return;
    SoundManager::playSoundOnClick();
    loadWithInterstitial(DailyRewardScene::SCENE);
}

void SongbookMenu::onClickButtonBuyMoreDiamond() const {
    // The guard is taken before the store is asked about, so a tap made while the store is open
    // holds the guard as well.
    if (beginDialog() && !DiamondStore::isOpen()) SongHolder::openDiamondStore();
}

void SongbookMenu::onClickButtonGiftBox() const {
    if (!DialogGiftboxRewarded::offerStoredBoxes()) book()->transitions->giftBoxButton->object()->setActive(false);
}

void SongbookMenu::OnClickAppAds(const std::string& packageId) {
    openStorePage(packageId);
}

void SongbookMenu::OnLogEvent(std::string_view text) {
    const std::string_view event = piece(text, ';', 0);
    if (event.empty()) return;
    const std::string_view pairs = piece(text, ';', 1);
    const EventPair action = eventPair(piece(pairs, ',', 0));
    // The label depends on the action: "end;mode@easy,stars@3" reports both pairs, while
    // "end;mode,stars@3" reports the event with neither.
    const EventPair label = action.key.empty() ? EventPair{} : eventPair(piece(pairs, ',', 1));
    OstrelAnalytics::logEventActionLabel(event, action.key, action.value, label.key, label.value);
}

}  // namespace vrillo
