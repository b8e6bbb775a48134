#pragma once

#include <functional>
#include <string>

#include "core/dialogs/dialog.h"
#include "music/catalogue/song_data.h"

namespace vrillo {

class LocalizedMappingText;
class Text;

/// Offers a locked song for diamonds, or for half an hour for an advert. It stores either unlock itself, the moment it
/// is paid or earned.
class DialogUnlockSong : public Dialog {
public:
    static constexpr const char* SCENE = "Scene/DialogUnlockSong";

    Handle<Text> title;
    Handle<LocalizedMappingText> description;
    Handle<Text> priceText;
    /// Where the paid diamond lands.
    Object iconUnlockPermenent;
    Object buttonWatchAds;
    SongRef songData;
    /// Hears "diamond" or "ad" when the dialog has closed on an unlocked song.
    std::function<void(const std::string&)> onUnlocked;
    int unlockPrice = 0;

    void setData(SongRef song);
    void setCallback(std::function<void(const std::string&)> callback) { onUnlocked = std::move(callback); }
    void unlockSong() { payOrOfferStore(true); }
    void watchAd();

    void onCreate() override;
    bool onBackPress() override { return !busy_ && Dialog::onBackPress(); }
    void onClickButtonClose() override { onBackPress(); }

private:
    void setPrice(int price);
    void payOrOfferStore(bool showDiamondStore);
    void pay();
    void showStore();
    void closeAsUnlocked(const std::string& method);

    /// The paid diamond is on its way.
    bool busy_ = false;
};

void buildUnlockSongScene(Object root);

}  // namespace vrillo
