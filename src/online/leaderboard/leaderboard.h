#pragma once

#include <array>
#include <optional>

#include "core/dialogs/back_press_handler.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "music/catalogue/song_data.h"
#include "online/client/parse_client.h"

namespace vrillo {

class Button;
class CanvasGroup;
class ScrollView;
class Text;
class TopPlayerItem;

void buildLeaderboardScene(Object root);

struct LeaderboardButton {
    Handle<Button> button;
    Object selected;
    Handle<Text> textLabel;

    void setSelected(bool isSelected) const;
};

/// A song's leaderboards among friends, in the country and in the world. Each list comes from its cache, and is asked
/// of the backend while that is stale.
class LeaderboardScene : public Component, public BackPressListener {
public:
    enum class MenuTab : std::uint8_t { Friend, Country, World };

    /// Runs when the screen has faded out.
    Action onBackPressListener;
    Action onFriendRankUpdated;

    // Parts of the scene
    std::array<Handle<TopPlayerItem>, 3> top;
    /// In the order of `MenuTab`.
    std::array<LeaderboardButton, 3> tabButtons;
    Handle<Text> sceneTitle;
    Handle<CanvasGroup> fadeGroup;
    Handle<ScrollView> rows;
    Object textLoading;
    Object textMoreComming;
    Object FBConnectGroup;
    Object itemInvite;
    Object buttonInvite;

    /// The opener's, once the scene has loaded. Without it the screen shows the first song of the catalogue.
    void setSongData(const SongData& song);
    void selectTab(MenuTab id);
    void startAppearanceEffect();

    void onClickButtonInvite();
    void onClickButtonConnect();
    void onClickButtonBack();
    bool onBackPress() override;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    struct Tab {
        /// None until the tab was first shown.
        std::optional<Parse::RecordList> records;
        /// No request is needed during this visit.
        bool isCacheValid = false;
    };

    Tab& tab(MenuTab id) { return tabs_.at(static_cast<std::size_t>(id)); }
    const LeaderboardButton& tabButton(MenuTab id) const { return tabButtons.at(static_cast<std::size_t>(id)); }
    void hideCountryTab();
    void request(MenuTab id);
    void fetchFriends();
    ParseClient::RecordsCallback receiverFor(MenuTab id);
    Parse::RecordList ownRecordOnly() const;
    void updateUI(const Parse::RecordList& records, bool isCacheValid);
    void updateRows(const Parse::RecordList& records);

    /// The song's file name, once it is known.
    std::optional<std::string> file_;
    std::array<Tab, 3> tabs_;
    MenuTab currentTabId_ = MenuTab::World;
    bool closing_ = false;
};

}  // namespace vrillo
