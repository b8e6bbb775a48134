/*
 * Counts launches in the preference store, has adverts prepared early, and runs two loading bars
 * that fill by time and end by opening a scene. InitAddOn keeps the launch number in a field that
 * G_StartLoading tests when its bar is full, while Loader counts under a key of its own and reads
 * that back from the store. Both screens set isFinisLoading so that their ending runs once.
 */
#include "economy/adverts/advert_warm_up.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "economy/adverts/api_ads.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrillo {
namespace {

constexpr const char* APP_OPEN_KEY = "AppShowGameOpen";
constexpr const char* LOADER_APP_OPEN_KEY = "CountAppOpen";
constexpr float FULL = 100;
constexpr float LOADER_PAUSE_SECONDS = 1;

int countLaunch(const char* key) {
    // Capping before the addition avoids overflow: a stored 4 gives 5, and a stored INT_MAX stays
    // INT_MAX.
    const int count = std::min(Prefs::getInt(key), INT_MAX - 1) + 1;
    Prefs::setInt("ShowRateUsDialog", 1);
    Prefs::setInt(key, count);
    return count;
}

void loadHiddenBanner(const std::string& kind) {
    // Hiding has to come second, since the first call asks for the banner to be shown.
    ApiAds::BannerShowadBottom(kind);
    ApiAds::hideBannersAD();
}

}  // namespace

int storedAppOpenCount() {
    return Prefs::getInt(APP_OPEN_KEY);
}

int warmUpAdverts(const std::string& bannerKind) {
    const int appOpen = countLaunch(APP_OPEN_KEY);
    loadHiddenBanner(bannerKind);
    ApiAds::createRewardVideo();
    ApiAds::createHouseAdsInterstitial();
    return appOpen;
}

void InitAddOn::onStart() {
    appOpen = warmUpAdverts(ApiAds::TypeBanner::TYPE_BANNER);
}

void G_StartLoading::onFrame() {
    if (isFinisLoading || currentAmount > FULL) return;
    // Scaling by the frame time makes the duration independent of the frame rate: at speed 50 the
    // bar fills in two seconds.
    currentAmount += speed * Time::delta();
    LoadingBar->get<Image>()->fillAmount = currentAmount / FULL;
    if (currentAmount < FULL) return;

    isFinisLoading = true;
    // Launches 2, 4 and 6 pass this test, while 1, 3 and the initial 0 do not.
    if (appOpen > 0 && appOpen % 2 == 0) ApiAds::showHouseAdsInterstitial();
    ApiAds::showRateUsDialog();
    Scenes::load(TujuanScene);
}

void Loader::onStart() {
    countLaunch(LOADER_APP_OPEN_KEY);
    loadHiddenBanner(ApiAds::TypeBanner::TYPE_BANNER);
    ApiAds::createHouseAdsInterstitial();
    ApiAds::createRewardVideo();
}

void Loader::onFrame() {
    if (isFinisLoading) return;
    currentAmount += speed * Time::delta();
    percentText->setText(fmt::format("Loading {}% ...", static_cast<int>(currentAmount)));
    loadingBar->fillAmount = currentAmount / FULL;
    if (currentAmount < FULL) return;

    isFinisLoading = true;
    tween().delay(LOADER_PAUSE_SECONDS, [this] { LoadScene(); });
}

void Loader::LoadScene() {
    // The level number indexes a vector from zero, so an unset "Level" opens the second entry, and
    // a number outside the list makes at() throw.
    Scenes::load(levels.at(Prefs::getInt("Level", 1)));
    if (Prefs::getInt(LOADER_APP_OPEN_KEY) % 2 == 0) ApiAds::showHouseAdsInterstitial();
    ApiAds::showBannersAD();
}

}  // namespace vrillo
