#pragma once

#include <string>
#include <string_view>

#include "screens/songbook/songbook.h"

namespace vrillo {

/// The song book's ways to the other screens.
class SongbookMenu : public SongbookPart {
public:
    void openShop() const;
    void openFreeShop() const;
    void openSettingScene() const;
    void openDailyReward() const;
    void onClickButtonBuyMoreDiamond() const;
    void onClickButtonGiftBox() const;

    /// Opens the store's page of another app.
    static void OnClickAppAds(const std::string& packageId);
    /// Reports an event written as "event;actionKey@value,labelKey@value", of which the tail may be left out.
    static void OnLogEvent(std::string_view text);

private:
    /// For a screen that the song book makes way for. False when the tap is to be ignored.
    bool beginLeaving(std::string_view analyticsEvent) const;
    /// For a dialog that opens over it.
    bool beginDialog() const;
};

}  // namespace vrillo
