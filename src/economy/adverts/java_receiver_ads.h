#pragma once

#include <functional>
#include <string>

#include "core/app/singleton_mono.h"

namespace vrillo {

/// Shows a rewarded video and tells `onClosed`, once, whether the reward was earned. It is not called when its owner
/// has gone by then, or when a later request has taken its place.
void watchRewardedVideo(Owner owner, std::function<void(bool earned)> onClosed);
/// Also calls `onEarned`, once, the moment the reward is earned, which may be long before the video is closed: what
/// it pays is the player's even when the game ends in between. `onClosed` then hears true.
void watchRewardedVideo(Owner owner, std::function<void()> onEarned, std::function<void(bool earned)> onClosed);

/// Hears the phone side's answers about rewarded videos.
class JavaReceiverAds : public SingletonMono<JavaReceiverAds> {
public:
    static constexpr const char* TYPE_NAME = "JavaReceiverAds";
    /// The name to which the phone side sends its messages.
    static constexpr const char* ADDRESS = "JavaReceiver";

    /// Empty while no video is pending.
    std::function<void(bool)> OnRewardClosed;
    /// Empty when the pending request pays nothing early, or has been paid.
    std::function<void()> OnRewardEarned;
    /// The pending video has been watched to its end.
    bool isRewardEarned = false;
    Handle<Component> videoTestController;
    bool isRewardTestReady = true;

    void receiveOnRewardClosed(const std::string& result);
    /// The phone side's word that the pending video has earned its reward; it comes before its close, if at all.
    void receiveOnRewardSuccess(const std::string& text);
    static void receiveOnRewardLoaded(const std::string& text);

    // Hooks for a development host's fake video.
    void testAdsReward() const {}
    void SetHasilReward(bool /*earned*/) const {}

    void onCreate() override;
    void onDestroy() override { forgetRequest(); }

private:
    void forgetRequest();
};

}  // namespace vrillo
