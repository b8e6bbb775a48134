#include "economy/adverts/java_receiver_ads.h"

#include <utility>

#include "economy/adverts/android_java.h"
#include "economy/adverts/api_ads.h"
#include "engine/platform/platform.h"

namespace vrillo {

void watchRewardedVideo(Owner owner, std::function<void(bool)> onClosed) {
    const auto receiver = JavaReceiverAds::instance();
    receiver->OnRewardClosed = guarded(owner, std::move(onClosed));
    ApiAds::showRewardVideo();
    receiver->testAdsReward();
}

void JavaReceiverAds::onCreate() {
    Scenes::keepAcrossLoads(object());
    Platform::receiveMessages(ADDRESS, this, [this](const std::string& method, const std::string& text) {
        if (method == "receiveOnRewardClosed") receiveOnRewardClosed(text);
        if (method == "receiveOnRewardLoaded") receiveOnRewardLoaded(text);
    });
}

void JavaReceiverAds::receiveOnRewardClosed(const std::string& result) {
    TraceLog::Log(result);
    if (const auto handler = std::exchange(OnRewardClosed, nullptr)) handler(result == "sukses");
    // An answer also ends a request made by its own handler.
    OnRewardClosed = nullptr;
}

void JavaReceiverAds::receiveOnRewardLoaded(const std::string& /*text*/) {
    ApiAds::receiveOnRewardLoaded();
}

}  // namespace vrillo
