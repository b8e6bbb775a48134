#pragma once

#include <string>

/// One operation for each method of the phone side. The callers decide when an advert is shown.
namespace vrillo::ApiAds {

namespace TypeBanner {

inline constexpr const char* TYPE_BANNER = "0";
inline constexpr const char* TYPE_SMARTBANNER = "1";
inline constexpr const char* TYPE_MEDIUMBANNER = "2";

}  // namespace TypeBanner

struct Flags {
    /// A development host shows test overlays in the place of adverts.
    bool isUseSample = true;
    bool isRewardSuccess = false;
    bool isRewardReady = false;
};
Flags& flags();

void showBannersAD();
void hideBannersAD();
/// These two ignore a kind that is no `TypeBanner`.
void BannerShowadBottom(const std::string& kind);
void BannerShowadTop(const std::string& kind);
void showOnlyBannersAdmobBottom(const std::string& kind);
void showOnlyBannersAdmobTop(const std::string& kind);

void showInterstitialsAds();
void hideTestInterstitial();
void createHouseAdsInterstitial();
void showHouseAdsInterstitial();
void showHouseAdsMoreGameDialog();

void createRewardVideo();
bool getRewardReady();
void checkVideoRewardReady();
/// Screens use `watchRewardedVideo`, which also hears the answer.
void showRewardVideo();
void receiveOnRewardLoaded();
void receiveOnRewardSuccess();

void loadMiniCP();
bool getIsMiniCPReady();
/// The ready cross-promotion unit as JSON, or an empty text.
std::string getDataMiniCP();

void showRateUsDialog();
void openApplicationPlayStore();
void moreAppOnApplicationPlayStore();
void openPrivacyURL();
void showToast(const std::string& text);
void Vibrate(int milliseconds);
void SendDataEventAnalistic(const std::string& name, const std::string& value);
void SendDataErrorAnalistic(const std::string& name, const std::string& value);

}  // namespace vrillo::ApiAds
