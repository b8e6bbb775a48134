#pragma once

#include <string>

#include "host/phone/phone_settings.h"

namespace vrillo {

inline constexpr float REWARDED_VIDEO_SECONDS = 5;

/// Covers the game with the placeholder for a rewarded video, unless it is there already. When its count ends, the
/// receiver gets "receiveOnRewardSuccess"; when the player closes it, "receiveOnRewardClosed", with "sukses" if the
/// count had ended.
void showRewardedVideo(const PhoneTexts& texts, const std::string& receiver);

}  // namespace vrillo
