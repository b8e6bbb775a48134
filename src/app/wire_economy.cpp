/*
 * Connects the economy layer to the rest of the game: its scenes and one resource are registered
 * with their builders, and the calls in `Upward` get their targets. Lower layers then reach
 * adverts, analytics, usage counters and shops through those calls without including this layer.
 * The calls are plain assignments into shared state, so wiring again replaces a target.
 */
#include "app/wiring.h"
#include "core/app/upward.h"
#include "core/settings/scene_helper.h"
#include "economy/adverts/api_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/analytics/user_properties.h"
#include "economy/rewards/daily_reward.h"
#include "economy/rewards/dialog_spinner.h"
#include "economy/rewards/gift_box_detail.h"
#include "economy/rewards/reward_dialogs.h"
#include "economy/shops/shop_general.h"
#include "economy/shops/shop_scenes.h"
#include "economy/songs/dialog_song_rewarded.h"
#include "economy/songs/dialog_unlock_song.h"
#include "economy/songs/new_song_glow.h"
#include "economy/store/dialog_diamond_store_script.h"
#include "engine/scene/scenes.h"

namespace vrillo {
namespace {

void wireAdverts() {
    Upward::adverts().showBannersAD = ApiAds::showBannersAD;
    Upward::adverts().hideBannersAD = ApiAds::hideBannersAD;
}

void wireAnalytics() {
    Upward::analytics().setUserProperty = OstrelAnalytics::setUserProperty;
    Upward::analytics().logEventAction = [](const std::string& category, const std::string& action) {
        OstrelAnalytics::logEventAction(category, action);
    };
}

void wireUsageCounters() {
    using namespace UserProperties;
    // Must be a reference: assignments to a copy would leave the do-nothing defaults in the shared
    // state.
    Upward::Usage& usage = Upward::usage();
    usage.countGameLaunch = [] { totalGameLaunch.add(); };
    usage.addPlayedTime = [](float seconds) { playedTime.add(seconds); };
    usage.addIngameTime = [](float seconds) { ingameTime.add(seconds); };
    // One start serves two counts: the total rises each time, while the song id goes to
    // `checkTotalSongPlayed`.
    usage.countSongStart = [](const std::string& songId) {
        totalSongStart.add();
        checkTotalSongPlayed(songId);
    };
    // Each star number has its own counter, and the count replaces the stored value through `set`.
    // For example, (2, 14) sets `song2starCount` to 14, while (0, 14) changes nothing.
    usage.setSongCountByStars = [](int stars, int count) {
        if (stars == 1) song1starCount.set(count);
        if (stars == 2) song2starCount.set(count);
        if (stars == 3) song3starCount.set(count);
    };
}

void wireRewards() {
    registerRewardDialogs();
    Scenes::add(DailyRewardScene::SCENE, buildDailyRewardScene);
    Scenes::add(SceneHelper::SN_DIALOG_REWARD_SPINNER, buildSpinnerScene);
    Scenes::add(SceneHelper::SN_GIFTBOX_DETAIL, buildGiftBoxDetailScene);
    Scenes::add(DialogUnlockSong::SCENE, buildUnlockSongScene);
    Scenes::add(SceneHelper::SN_DIALOG_SONG_REWARDED, buildSongRewardedScene);
}

void wireShops() {
    Scenes::add(SceneHelper::SN_DIALOG_DIAMOND_STORE, buildDiamondStoreScene);
    ShopScenes::registerAll();
    // The shop is looked up when the call is made, since none exists during wiring; with no
    // current shop the call does nothing.
    Upward::screens().returnFromBallTryOut = [] {
        if (const auto shop = ShopGeneral::current()) shop->returnFromTryOut();
    };
}

}  // namespace

void wireEconomy() {
    Resources::add(NewSongGlow::SEED_RESOURCE, NewSongGlow::buildSeed);
    wireAdverts();
    wireAnalytics();
    wireUsageCounters();
    wireRewards();
    wireShops();
}

}  // namespace vrillo
