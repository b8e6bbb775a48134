/*
 * Builds the object tree of the leaderboard screen and hands its parts to a LeaderboardScene,
 * which later fills them and switches them on and off. The component is made before the parts
 * because the tap handlers are bound to it. Tabs and podium stand fixed above the scrolling list,
 * whose content holds the notices, the connect card and the invite buttons next to the player
 * rows.
 */
#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "online/leaderboard/leaderboard.h"
#include "online/leaderboard/ranking_pieces.h"

namespace vrillo {
namespace {

using MenuTab = LeaderboardScene::MenuTab;

// LeaderboardScene::hideCountryTab() spreads two tabs of 500 over this width, so the two numbers
// must change together.
constexpr Vec2 TAB_BAR_SIZE{1000, 108};
// Header, tab bar and podium are stacked by adding up their heights, with a gap of 20 under the
// bar. The list begins where the podium ends.
constexpr float PODIUM_TOP = Metrics::HEADER_HEIGHT + TAB_BAR_SIZE.y + 20;
constexpr float LIST_TOP = PODIUM_TOP + TopPlayerItem::PODIUM_HEIGHT;
constexpr Vec2 WIDE_BUTTON{560, Metrics::BUTTON_HEIGHT};

void addTab(Object bar, Handle<LeaderboardScene> screen, MenuTab id, const char* name, Phrase caption,
            const char* drawing) {
    // The tab's value is both its slot in tabButtons and its place from left to right. With a
    // third of 1000 for each, the centres lie at about -333, 0 and 333.
    const auto index = static_cast<std::size_t>(id);
    const Vec2 size(TAB_BAR_SIZE.x / 3, TAB_BAR_SIZE.y);
    const Object object = bar->addChild(name, Place::centre(size, {(static_cast<float>(index) - 1) * size.x, 0}));
    LeaderboardButton& tab = screen->tabButtons.at(index);
    tab.selected = Kit::shape(object, "Selected", Surface::MAIN, Place::fill(Padding::all(10)))->object();
    tab.textLabel = Kit::amount(object, "Label", drawing, Type::ROW.sized(36), Place::fill(Padding::sides(30)));
    Kit::setCaption(tab.textLabel, caption);
    tab.button = object->add<Button>(screen, [screen, id] {
        SoundManager::playSoundOnClick();
        screen->selectTab(id);
    });
}

void addTabs(Object column, Handle<LeaderboardScene> screen) {
    const Placement place = Place::around(Align::Top, {0, -Metrics::HEADER_HEIGHT - TAB_BAR_SIZE.y / 2}, TAB_BAR_SIZE);
    const Object bar = Kit::shape(column, "Tabs", Surface::PILL, place)->object();
    addTab(bar, screen, MenuTab::Friend, "TabFriend", "tab_friend"_phrase, "friends");
    addTab(bar, screen, MenuTab::Country, "TabCountry", "tab_country"_phrase, "flag");
    addTab(bar, screen, MenuTab::World, "TabWorld", "tab_world"_phrase, "globe");
}

// For the friends tab while Facebook is not connected; updateUI() decides when it shows.
Object addConnectGroup(Object list, Handle<LeaderboardScene> screen) {
    const Object card = Kit::card(list, "ConnectGroup", Place::sized(0, 540));
    Kit::icon(card, "Icon", "friends", Place::at(Align::Top, {0, -52}, Vec2(130)), Palette::CYAN);
    Kit::label(card, "Text", "connect_to_compete"_phrase, Type::BODY, Place::top(150, 196, 80));
    const auto connect = Kit::button(card, "Connect", ButtonKind::Main, "connect"_phrase,
                                     Place::at(Align::Bottom, {0, 52}, WIDE_BUTTON));
    Kit::onTap(connect, screen, &LeaderboardScene::onClickButtonConnect);
    return card;
}

// Used for two rooms with the same tap: a tall one for a friends list that does not go beyond the
// podium, and a low one that follows the last row.
Object addInvite(Object list, Handle<LeaderboardScene> screen, const char* name, ButtonKind kind, float height) {
    const Object room = list->addChild(name, Place::sized(0, height));
    const auto invite = Kit::button(room, "Invite", kind, "invite_friends"_phrase, Place::centre(WIDE_BUTTON), "plus");
    Kit::onTap(invite, screen, &LeaderboardScene::onClickButtonInvite);
    return room;
}

}  // namespace

void buildLeaderboardScene(Object root) {
    const Object canvas = Kit::screen(root, "Leaderboard");
    const auto screen = canvas->add<LeaderboardScene>();
    screen->fadeGroup = canvas->add<CanvasGroup>();
    addRankingBackdrop(canvas);

    const Kit::Header header = Kit::header(canvas, {});
    screen->sceneTitle = header.title;
    header.title->object()->place(Place::line(Metrics::TOUCH, 0, 160, 160));
    Kit::onTap(header.back, screen, &LeaderboardScene::onClickButtonBack);

    const Object column = canvas->addChild("Column", Place::column());
    addTabs(column, screen);
    const Object podium = column->addChild("Podium", Place::top(TopPlayerItem::PODIUM_HEIGHT, PODIUM_TOP));
    for (std::size_t place = 0; place < screen->top.size(); ++place) {
        screen->top[place] = TopPlayerItem::build(podium, static_cast<int>(place) + 1);
        // Every place gets the invite tap, but the button takes it only while the place is in its
        // invite state.
        Kit::onTap(screen->top[place]->button, screen, &LeaderboardScene::onClickButtonInvite);
    }

    screen->rows = Kit::list(column, "Rows", Place::fill({.top = LIST_TOP}));
    // Player rows are later added to this same content. Clearing them removes only objects with a
    // LeaderboardItem, so the parts added here stay.
    const Object list = screen->rows->content();
    screen->textLoading = addRankingNotice(list, "Loading", "clock", "loading"_phrase);
    screen->textMoreComming = addRankingNotice(list, "MoreComing", "trophy", "more_players_coming"_phrase);
    screen->FBConnectGroup = addConnectGroup(list, screen);
    screen->buttonInvite = addInvite(list, screen, "ButtonInvite", ButtonKind::Main, 360);
    screen->itemInvite = addInvite(list, screen, "ItemInvite", ButtonKind::Slate, 160);
}

}  // namespace vrillo
