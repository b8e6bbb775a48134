#pragma once

#include "economy/adverts/api_ads.h"
#include "engine/scene/component.h"

// Components whose operations a scene binds to its buttons.

namespace vrillo {

class AdsManager : public Component {
public:
    static void ShowBanner() { ApiAds::showBannersAD(); }
    static void HideBanner() { ApiAds::hideBannersAD(); }
    static void ShowInterstitial() { ApiAds::showInterstitialsAds(); }
};

class OpenMoreGames : public Component {
public:
    static void OnClicked() { ApiAds::moreAppOnApplicationPlayStore(); }
};

/// A panel that grows out of nothing and shrinks away.
class AppAds : public Component {
public:
    void Show() { scaleTo(1); }
    void Hide() { scaleTo(0); }

private:
    void scaleTo(float scale);
};

class AdMobControler {};

}  // namespace vrillo
