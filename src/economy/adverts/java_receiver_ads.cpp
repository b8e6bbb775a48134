/*
 * Pairs a request for a rewarded video with the answers that the phone side sends later by method
 * name. watchRewardedVideo stores the handlers in the single receiver and then asks for the video;
 * a success message pays the early handler, and the close message tells the other one the outcome
 * and clears the request. Only one request is held, so a new one replaces the handlers of the
 * last.
 */
#include "economy/adverts/java_receiver_ads.h"

#include <utility>

#include "economy/adverts/android_java.h"
#include "economy/adverts/api_ads.h"
#include "engine/platform/platform.h"

namespace vrillo {

void watchRewardedVideo(Owner owner, std::function<void(bool)> onClosed) {
    watchRewardedVideo(owner, nullptr, std::move(onClosed));
}

void watchRewardedVideo(Owner owner, std::function<void()> onEarned, std::function<void(bool)> onClosed) {
    const auto receiver = JavaReceiverAds::instance();
    // The handlers and the cleared flag must be in place before the video is requested, or an
    // answer could meet those of the previous request.
    receiver->OnRewardClosed = guarded(owner, std::move(onClosed));
    // An absent handler is stored as an empty function, not wrapped, so that the test before
    // paying still sees it as empty.
    receiver->OnRewardEarned = onEarned ? guarded(owner, std::move(onEarned)) : std::function<void()>();
    receiver->isRewardEarned = false;
    ApiAds::showRewardVideo();
    receiver->testAdsReward();
}

void JavaReceiverAds::onCreate() {
    Scenes::keepAcrossLoads(object());
    Platform::receiveMessages(ADDRESS, this, [this](const std::string& method, const std::string& text) {
        if (method == "receiveOnRewardClosed") receiveOnRewardClosed(text);
        if (method == "receiveOnRewardLoaded") receiveOnRewardLoaded(text);
        if (method == "receiveOnRewardSuccess") receiveOnRewardSuccess(text);
    });
}

void JavaReceiverAds::receiveOnRewardClosed(const std::string& result) {
    TraceLog::Log(result);
    // A phone side that tells of the reward only as the video closes pays it here.
    if (result == "sukses") receiveOnRewardSuccess(result);
    // Copied first because the request state may change while the handler runs.
    const bool earned = isRewardEarned;
    OnRewardEarned = nullptr;
    if (const auto handler = std::exchange(OnRewardClosed, nullptr)) handler(earned);
    // An answer also ends a request made by its own handler.
    forgetRequest();
}

void JavaReceiverAds::receiveOnRewardSuccess(const std::string& /*text*/) {
    ApiAds::receiveOnRewardSuccess();
    // Without a pending request the success is noted in the shared flags only, and nobody is paid.
    if (!OnRewardClosed) return;
    isRewardEarned = true;
    // Emptying the member before the call makes payment happen once: a success message followed by
    // a "sukses" close finds nothing left to pay.
    if (const auto pay = std::exchange(OnRewardEarned, nullptr)) pay();
}

void JavaReceiverAds::forgetRequest() {
    OnRewardClosed = nullptr;
    OnRewardEarned = nullptr;
    isRewardEarned = false;
}

void JavaReceiverAds::receiveOnRewardLoaded(const std::string& /*text*/) {
    ApiAds::receiveOnRewardLoaded();
}

}  // namespace vrillo
