/*
 * Turns each advert, reward, store and analytics operation into a named call through AndroidJava,
 * and on a development host switches overlay objects in the scene to stand in for banners and
 * interstitials. Most operations only send and return nothing; the three queries give back an
 * answer or a default. The reward answers arrive separately and are noted in the shared Flags,
 * which callers reach and may change through flags().
 */
#include "economy/adverts/api_ads.h"

#include <fmt/format.h>

#include "economy/adverts/android_java.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/scene/scenes.h"

namespace vrillo::ApiAds {
namespace {

using namespace AndroidJava;

/// Their places under the first child of "JavaReceiver".
enum class TestOverlay { Banner = 1, Interstitial = 2 };

// Does nothing on a device, with isUseSample off, or in a scene without a "JavaReceiver" object,
// so callers need not check first.
void showTestOverlay(TestOverlay overlay, bool shown) {
    if (!TraceLog::isEditor() || !flags().isUseSample) return;
    if (const Object receiver = findObject("JavaReceiver")) {
        // The enum value is a child index counted from zero: Banner, 1, picks the second child of
        // the receiver's first child.
        receiver->child(0)->child(static_cast<int>(overlay))->setActive(shown);
    }
}

/// For the methods whose log text is their name.
void call(std::string_view method) {
    AndroidJavascript(method, method);
}

void call(std::string_view method, const std::string& argument) {
    AndroidJavascriptTwo(method, argument, method);
}

// Taking a string_view makes these comparisons go by characters, not by pointer, so a kind built
// at run time as "0" matches too.
bool isBannerKind(std::string_view kind) {
    return kind == TypeBanner::TYPE_BANNER || kind == TypeBanner::TYPE_SMARTBANNER ||
           kind == TypeBanner::TYPE_MEDIUMBANNER;
}

}  // namespace

Flags& flags() {
    return state<Flags>();
}

void showBannersAD() {
    call("showBannersAD");
    showTestOverlay(TestOverlay::Banner, true);
}

void hideBannersAD() {
    call("hideBannersAD");
    showTestOverlay(TestOverlay::Banner, false);
}

void BannerShowadBottom(const std::string& kind) {
    if (isBannerKind(kind)) {
        AndroidJavascriptTwo("showBannersADBottom", kind, "Show Banner Ads Button " + kind);
        logInfo("Show Banners Bottom");
    }
    showTestOverlay(TestOverlay::Banner, true);
}

void BannerShowadTop(const std::string& kind) {
    if (!isBannerKind(kind)) return;
    AndroidJavascriptTwo("showBannersADTop", kind, "Show Banner Ads Top " + kind);
    logInfo("Show Banners Top");
}

void showOnlyBannersAdmobBottom(const std::string& kind) {
    call("showOnlyBannersAdmobBottom", kind);
    showTestOverlay(TestOverlay::Banner, true);
}

void showOnlyBannersAdmobTop(const std::string& kind) {
    call("showOnlyBannersAdmobTop", kind);
}

void showInterstitialsAds() {
    // The text sent selects the method on the phone side, and here it differs from this function's
    // name, so renaming one must not touch the other.
    call("showInterstitialsAD");
    showTestOverlay(TestOverlay::Interstitial, true);
}

// Only the local overlay is switched off; no call goes to the phone side.
void hideTestInterstitial() {
    showTestOverlay(TestOverlay::Interstitial, false);
}

void showHouseAdsInterstitial() {
    call("showHouseAdsInterstitial");
}

void createHouseAdsInterstitial() {
    call("createHouseAdsInterstitial");
}

void showHouseAdsMoreGameDialog() {
    call("showHouseAdsMoreGameDialog");
}

void createRewardVideo() {
    call("createRewardVideo");
}

void checkVideoRewardReady() {
    call("checkVideoRewardReady");
}

void showRateUsDialog() {
    call("showRateUsDialog");
}

void openApplicationPlayStore() {
    call("openApplicationPlayStore");
}

void moreAppOnApplicationPlayStore() {
    call("moreAppOnApplicationPlayStore");
}

void openPrivacyURL() {
    call("openPrivacyURL");
}

bool getRewardReady() {
    // The fallback is the host flag itself: a development host, which makes no call, reports a
    // reward as ready, while a device without a usable answer reports false.
    return AndroidJavascriptValue("checkStaticVideoRewardReady", "Get Reward Ready", TraceLog::isEditor());
}

void showRewardVideo() {
    AndroidJavascript("showRewardVideo", "Show Rewards Video");
}

void receiveOnRewardLoaded() {
    // Nothing in this function's counterparts here clears the flag again, so it stays true until a
    // caller resets it through flags().
    flags().isRewardReady = true;
}

void receiveOnRewardSuccess() {
    flags().isRewardSuccess = true;
}

void loadMiniCP() {
    // Method and log text differ here, so the one-name helper above does not fit.
    AndroidJavascript("LoadHouseAdsMini", "load Mini CP");
}

bool getIsMiniCPReady() {
    return AndroidJavascriptValue("GetHouseCPMiniReady", "Get Mini CP Ready", TraceLog::isEditor());
}

std::string getDataMiniCP() {
    // The explicit std::string picks the text form of the query, because a plain "" would select
    // the deleted overload and fail to compile.
    return AndroidJavascriptValue("GetCPMiniData", "Get Data Mini CP Static", std::string());
}

void showToast(const std::string& text) {
    call("showToast", text);
}

void Vibrate(int milliseconds) {
    // Arguments travel as text, so 50 milliseconds is sent as "50".
    call("Vibrate", fmt::to_string(milliseconds));
}

void SendDataEventAnalistic(const std::string& name, const std::string& value) {
    AndroidJavascriptThree("SendDataEventAnalistic", name, value, "Send Data Event Analistic");
}

void SendDataErrorAnalistic(const std::string& name, const std::string& value) {
    AndroidJavascriptThree("SendDataErorrAnalistic", name, value, "Send Data Error Analistic");
}

}  // namespace vrillo::ApiAds
