/*
 * Runs the leaderboard screen of one song. A selected tab is drawn at once from its cached list,
 * or from the player's own best score when there is none, and the backend is asked only where the
 * cache is out of date. Answers arrive through receiverFor(), which keeps them in their tab and
 * redraws only if that tab is in front. setSongData() has to come before tabs, requests or
 * records, since they all read file_.
 */
#include "online/leaderboard/leaderboard.h"

#include <utility>

#include "core/localisation/uppercase_helper.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "music/catalogue/score.h"
#include "online/client/auth_listener.h"
#include "online/client/facebook_helper.h"
#include "online/leaderboard/leaderboard_cache.h"
#include "online/leaderboard/ranking_pieces.h"
#include "online/net/region_helper.h"

namespace vrillo {
namespace {

using MenuTab = LeaderboardScene::MenuTab;

constexpr float FADE_SECONDS = 0.5F;
constexpr float WIDE_TAB = 500;
constexpr std::array TABS{MenuTab::Friend, MenuTab::Country, MenuTab::World};

Score::LeaderboardScope scopeOf(MenuTab id) {
    if (id == MenuTab::Friend) return Score::FRIEND_LEADERBOARD;
    return id == MenuTab::Country ? Score::COUNTRY_LEADERBOARD : Score::WORLD_LEADERBOARD;
}

}  // namespace

void LeaderboardButton::setSelected(bool isSelected) const {
    // The tab in front takes no taps, but must not look disabled.
    button->interactable = button->showsStates = !isSelected;
    selected->setActive(isSelected);
    textLabel->color = isSelected ? Palette::TEXT : Palette::QUIET;
    // The drawing beside the caption is reached through the label's parent and follows the label's
    // colour.
    textLabel->object()->parent()->getInChildren<Image>()->color = textLabel->color;
}

void LeaderboardScene::onEnable() {
    BackPressHandler::addListener(this);
    // A player who is not signed in is sent to the login dialog and nothing more happens there, so
    // this signal is what brings the friends in once the login is done.
    AuthListener::onLoggedIn().connect(this, [this] { fetchFriends(); });
}

void LeaderboardScene::onDisable() {
    BackPressHandler::removeListener(this);
    AuthListener::onLoggedIn().disconnect(this);
}

void LeaderboardScene::onStart() {
    if (!file_) {
        // There is no opener, so nothing beneath has faded out.
        sibling<Image>()->color = Palette::SKY_TOP;
        setSongData(SongData::songList().empty() ? SongData() : *SongData::songList().front());
    }
    // Without a known country name the tab keeps the general caption it was built with.
    if (const std::string country = RegionHelper::getCountryName(); !country.empty()) {
        Kit::setCaption(tabButton(MenuTab::Country).textLabel,
                        UppercaseHelper::convert(country, UppercaseHelper::Method::All));
    }
    fadeGroup->alpha = 0;
    startAppearanceEffect();
}

void LeaderboardScene::startAppearanceEffect() {
    tween().fade(fadeGroup, 1, FADE_SECONDS);
}

void LeaderboardScene::setSongData(const SongData& song) {
    file_ = song.file;
    sceneTitle->setText(song.title);
    // Forgets the previous song's lists, so that selectTab() loads this song's. Freshness is
    // judged once, here: a cache that runs out while the screen is open still counts as valid.
    for (const MenuTab id : TABS) tab(id) = {std::nullopt, Score::isCacheTimeValid(scopeOf(id).timeKey(song.file))};
    if (RegionHelper::getCountryCode().empty()) hideCountryTab();
    selectTab(MenuTab::Friend);
}

void LeaderboardScene::hideCountryTab() {
    tabButton(MenuTab::Country).button->object()->setActive(false);
    for (const MenuTab id : {MenuTab::Friend, MenuTab::World}) {
        const Object button = tabButton(id).button->object();
        button->setWidth(WIDE_TAB);
        // Two tabs of 500 share the bar, with their centres at -250 and 250.
        button->setLocalPosition({(id == MenuTab::Friend ? -WIDE_TAB : WIDE_TAB) / 2, 0, 0});
    }
}

void LeaderboardScene::selectTab(MenuTab id) {
    currentTabId_ = id;
    for (const MenuTab other : TABS) tabButton(other).setSelected(other == id);

    Tab& shown = tab(id);
    // First the stored list, then the player's own score. The result stays in the tab, so coming
    // back to it does not read the store again.
    if (!shown.records) shown.records = Score::loadListRecord(scopeOf(id).listKey(file_.value()));
    if (!shown.records) shown.records = ownRecordOnly();
    // Even a stale list is shown while the request runs; the answer replaces it.
    updateUI(*shown.records, shown.isCacheValid);
    rows->setPosition(0);
    if (id == MenuTab::Country)
        logInfo("onselect tab country: iscache valid = {}", shown.isCacheValid ? "True" : "False");
    if (!shown.isCacheValid) request(id);
}

void LeaderboardScene::request(MenuTab id) {
    if (id == MenuTab::World) return ParseClient::getWorldLeaderboard(file_.value(), receiverFor(id));
    if (id == MenuTab::Country) return ParseClient::getCountryLeaderboard(file_.value(), receiverFor(id));
    // Without a Facebook login there are no friends to ask for, and updateUI() shows the connect
    // card instead.
    if (FacebookHelper::isLoggedIn()) fetchFriends();
}

void LeaderboardScene::fetchFriends() {
    FacebookHelper::getFBFriends(guarded(this, [this](const std::vector<FacebookFriend>& friends) {
        std::vector<std::string> ids = FacebookHelper::idsOf(friends);
        const std::string ownId = FacebookHelper::getFacebookId();
        logInfo("myFacebookId = {}", ownId);
        // The player's own id goes along with the friends' ids, so that the answer can rank the
        // player among them.
        if (!ownId.empty()) ids.push_back(ownId);
        logInfo("getFriendRecordsFromServer: facebookIds = {}", Utils::stringify(ids));
        if (!ids.empty()) {
            ParseClient::getFriendLeaderboard(file_.value(), std::move(ids), receiverFor(MenuTab::Friend));
        } else if (currentTabId_ == MenuTab::Friend) {
            // The records are there, because currentTabId_ becomes Friend only in selectTab(),
            // which fills them before it returns. Passing true just ends the loading state; the
            // tab's own flag is left alone, so selecting a stale tab asks again.
            updateUI(tab(MenuTab::Friend).records.value(), true);
        }
    }));
}

ParseClient::RecordsCallback LeaderboardScene::receiverFor(MenuTab id) {
    return guarded(this, [this, id](std::optional<Parse::RecordList> records) {
        // No answer counts like an answer with just the player's own record. The tab is marked
        // valid in both cases, so it is not asked again during this visit by changing tabs.
        if (!records) records = ownRecordOnly();
        // Drawn before the next line moves the list away. An answer for a tab that is not in front
        // is only kept, and selectTab() draws it later.
        if (id == currentTabId_) updateUI(*records, true);
        tab(id) = {std::move(records), true};
        if (id == MenuTab::Friend) callIfSet(onFriendRankUpdated);
    });
}

Parse::RecordList LeaderboardScene::ownRecordOnly() const {
    Parse::Record own;
    own.score = Score::loadBestScore(file_.value());
    // A song without a score gives an empty list, not a record of zero.
    if (own.score <= 0) return {};
    // A player who is not signed in has no account to show, so the user stays blank and the podium
    // writes its own caption for "me".
    own.isLocalRecord = !User::isSignedIn();
    if (!own.isLocalRecord) own.user = Parse::ParseUser::fromMainUser();
    return {own};
}

// Draws for the tab in front, so a list of another tab must not be passed. Five records fill the
// podium and give two rows, for places 4 and 5. Two records outside the friends tab leave the
// third place empty and show the "more players" notice. An empty list shows the loading notice
// only while its cache is not valid.
void LeaderboardScene::updateUI(const Parse::RecordList& records, bool isCacheValid) {
    const bool amongFriends = currentTabId_ == MenuTab::Friend;
    for (std::size_t place = 0; place < top.size(); ++place) {
        if (place < records.size()) {
            top[place]->setData(records[place]);
        } else if (amongFriends) {
            top[place]->setStateInvite();
        } else {
            top[place]->setStateNoRecord();
        }
    }
    updateRows(records);

    const bool hasRows = records.size() > top.size();
    const bool isLoading = records.empty() && !isCacheValid;
    const bool connected = FacebookHelper::isLoggedIn();
    textLoading->setActive(!amongFriends && isLoading);
    textMoreComming->setActive(!amongFriends && !isLoading && !hasRows);
    FBConnectGroup->setActive(amongFriends && !connected);
    buttonInvite->setActive(amongFriends && connected && !hasRows);
    itemInvite->setActive(amongFriends && hasRows);
}

void LeaderboardScene::updateRows(const Parse::RecordList& records) {
    LeaderboardItem::removeAll(rows->content());
    // Rows begin where the podium ends: index 3 is place 4.
    for (std::size_t place = top.size(); place < records.size(); ++place) {
        LeaderboardItem::build(rows->content(), static_cast<int>(place) + 1)
            ->setData(records[place].user, records[place].score);
    }
    // The new rows were added after the invite item, so it has to be moved behind them again.
    itemInvite->setSiblingIndex(-1);
}

void LeaderboardScene::onClickButtonInvite() {
    // There is nobody to invite through until the player has connected.
    if (!FacebookHelper::isLoggedIn()) return onClickButtonConnect();
    SoundManager::playSoundOnClick();
    FacebookHelper::inviteFriends();
}

void LeaderboardScene::onClickButtonConnect() {
    SoundManager::playSoundOnClick();
    if (!User::isSignedIn()) {
        Scenes::loadAdditive(SceneHelper::SN_DIALOG_LOGIN);
        return;
    }
    FacebookHelper::login([thenFetch = Action(guarded(this, [this] { fetchFriends(); }))](bool /*success*/) {
        const User& user = User::main();
        // A Google account learns its Facebook id from the profile first, while a Facebook account
        // already holds it as its provider id. The friends request is handed on with the id's
        // update, not started here.
        if (user.isGoogleUser()) {
            FacebookHelper::fetchFBProfile(
                [thenFetch](const FacebookUser& profile) { ParseClient::updateUserFacebookId(profile.id, thenFetch); },
                [] {});
        } else if (user.isFacebookUser()) {
            ParseClient::updateUserFacebookId(user.providerUid, thenFetch);
        }
    });
}

void LeaderboardScene::onClickButtonBack() {
    // Only the first press counts. Another one during the fade would start it again and unload the
    // scene twice.
    if (std::exchange(closing_, true)) return;
    SoundManager::playSoundOnClick();
    fadeGroup->interactable = false;
    // A fade-in that is still running would work against the fade-out.
    tween().killAll();
    tween().fade(fadeGroup, 0, FADE_SECONDS).onComplete([this] {
        callIfSet(onBackPressListener);
        Scenes::unloadSceneOf(object());
    });
}

bool LeaderboardScene::onBackPress() {
    onClickButtonBack();
    return true;
}

}  // namespace vrillo
