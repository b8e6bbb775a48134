/*
 * Plays a small video tile for a promoted app. An enabled spot calls the controller, which ends
 * the last showing and starts a routine that waits, reads the unit, prepares its video and then
 * reveals the tile. The unit kept in cPMiniUnit is what a tap later opens. Units are requested
 * ahead, at start and again after a showing, so a call that finds none ready leaves the tile
 * hidden.
 */
#include "economy/promotion/cross_promo_controller.h"

#include "core/ui/kit/style.h"
#include "core/util/json_record.h"
#include "economy/adverts/advert_warm_up.h"
#include "economy/adverts/android_java.h"
#include "economy/adverts/api_ads.h"
#include "economy/promotion/store_page.h"
#include "engine/base/time.h"
#include "engine/net/url.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

namespace vrillo {

VRILLO_JSON_RECORD(CPMiniUnit, title, urlClick, comApk, filePath);

namespace {

constexpr int QUIET_OPENINGS = 3;
constexpr double PREPARATION_PATIENCE = 5;
constexpr float SPOT_DELAY = 2;

// The comparison is strict: a stored count of 3 is still quiet, 4 promotes.
bool isPromoting() {
    return storedAppOpenCount() > QUIET_OPENINGS;
}

std::optional<CPMiniUnit> readUnit() {
    const std::string text = ApiAds::getDataMiniCP();
    if (TraceLog::isEditor())
        return CPMiniUnit{"Test app", "https://example.org/", "org.example.test", dataDir() / "promotion.mp4"};
    if (text.empty()) return std::nullopt;
    return JsonRecord::read<CPMiniUnit>(text);
}

std::string addressOf(const std::string& filePath) {
    return filePath.starts_with("file://") ? filePath : Url::fromPath(filePath);
}

}  // namespace

void CrossPromoController::onCreate() {
    Scenes::keepAcrossLoads(object());
    raise();
    buildMiniUnit(this);
    setShown(false);
}

void CrossPromoController::onStart() {
    if (isPromoting()) ApiAds::loadMiniCP();
}

void CrossPromoController::PlayMiniCP(float delay) {
    cPMiniUnit.reset();
    if (!isPromoting()) return;
    // Ends a routine still waiting from an earlier call, which could otherwise reveal the tile
    // too.
    Stop();
    raise();
    enumerator_ = startRoutine(show(delay));
}

void CrossPromoController::raise() {
    if (canvas_) object()->remove(canvas_);
    canvas_ = object()->add<Canvas>(DrawOrder::SCREEN);
}

Routine CrossPromoController::show(float delay) {
    co_await seconds(delay);
    if (!ApiAds::getIsMiniCPReady()) co_return;
    cPMiniUnit = readUnit();
    if (!cPMiniUnit) co_return;

    textView->setText(cPMiniUnit->title);
    videoPlayer->prepare(addressOf(cPMiniUnit->filePath));
    // A video that is not prepared within 5 seconds no longer holds the tile back: it is shown and
    // play is called all the same.
    const double deadline = Time::now() + PREPARATION_PATIENCE;
    while (!videoPlayer->isPrepared() && Time::now() < deadline) co_await nextFrame();

    setShown(true);
    videoPlayer->play();
    ApiAds::loadMiniCP();
}

void CrossPromoController::Stop() {
    StopEnum();
    videoPlayer->stop();
    setShown(false);
}

void CrossPromoController::setShown(bool shown) const {
    // Scaling to zero leaves the tile's object active, so the video player below it can be
    // prepared unseen.
    tile->setLocalScale(shown ? 1 : 0);
}

void CrossPromoController::OnClickCPMini() {
    if (!cPMiniUnit) return;
    const std::string scheme = Url::scheme(cPMiniUnit->urlClick);
    // A link with another scheme is not opened; the package id leads to the store page instead.
    if (scheme == "http" || scheme == "https") {
        Platform::openLink(cPMiniUnit->urlClick);
    } else {
        openStorePage(cPMiniUnit->comApk);
    }
    Stop();
}

void CrossPromoSpot::onEnable() {
    // In the quiet openings controller_ stays empty, so onDisable has nothing to stop.
    if (!isPromoting()) return;
    controller_ = CrossPromoController::instance();
    controller_->PlayMiniCP(SPOT_DELAY);
}

void CrossPromoSpot::onDisable() {
    if (controller_) controller_->Stop();
}

}  // namespace vrillo
