/*
 * Builds the song book's objects and connects them. The root gets two children, the background and
 * the screen, and the screen carries Songbook together with the components that do its work.
 * Songbook holds the handles to those parts, and the builders that follow read them from there, so
 * the components are added before any visible piece. The builders in turn fill in the handles in
 * SongbookTransitions, which later moves, fades and hides the pieces.
 */
#include "screens/songbook/songbook_scene.h"

#include "core/ui/kit/kit.h"
#include "core/ui/widgets/user_info_group_director.h"
#include "economy/promotion/cross_promo_controller.h"
#include "economy/promotion/more_game_dialog.h"
#include "economy/rewards/daily_reward_notification.h"
#include "economy/rewards/gift_box_button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"
#include "music/audio/song_previewer.h"
#include "screens/songbook/challenge_entry.h"
#include "screens/songbook/item_next_song.h"
#include "screens/songbook/song_import.h"
#include "screens/songbook/songbook_list.h"
#include "screens/songbook/songbook_menu.h"
#include "screens/songbook/songbook_popups.h"
#include "screens/songbook/songbook_transitions.h"

namespace vrillo {
namespace {

// Sets the width of an entry, a fifth of the footer, and so must match the columns used in
// addFooter, 0 to 4. A column 5 would span 1.0 to 1.2, past the right edge.
constexpr int FOOTER_ENTRIES = 5;
constexpr int NAME_CHARACTERS = 18;

/// Shows the chosen ball each time the footer comes back.
class CurrentBallIcon : public Component {
public:
    // The footer is switched off when it has slid out and on again when it slides in, so a ball
    // chosen in the shop shows on return. If the ball is not found, the picture stays as it was.
    void onEnable() override {
        const BallData* ball = BallHelper::getPrefabNameById(BallHelper::getCurrentBallId());
        if (ball != nullptr) sibling<Image>()->sprite = ballPreview(ball->iconName);
    }
};

void addBackground(Object root, Handle<SongbookTransitions> parts) {
    // A child of the root rather than of the screen, with a canvas of its own, so that it can be
    // hidden or faded apart from the rest.
    parts->BGObj = root->addChild("Background");
    parts->BGObj->add<Canvas>(DrawOrder::SKY + 1);
    // Has no picture and is fully transparent until loadBackground in the transitions supplies one
    // and fades it in.
    parts->bgImage = parts->BGObj->addChild("Picture")->add<Image>(Sprite(), WHITE.withAlpha(0));
}

/// Keeps the header readable while rows pass beneath it.
void addTopGradient(Object screen, Handle<SongbookTransitions> parts) {
    constexpr float SOLID = 160;
    // 250 high in all: the upper 160 are solid, and the fade fills the 90 below, from the night
    // colour to nothing.
    const Object shade = screen->addChild("TopGradient", Place::top(SOLID + 90));
    // Starts unseen; scrolling the list raises its alpha.
    parts->topGradient = shade->add<CanvasGroup>(0.0F);
    const Color night = Palette::NIGHT;
    Kit::shape(shade, "Solid", {.color = night}, Place::top(SOLID));
    const ShapeStyle fade{.color = night, .gradient = Gradient{night.withAlpha(0), Towards::Down}};
    Kit::shape(shade, "Fade", fade, Place::fill({.top = SOLID}))->blocksPointer = false;
}

/// Gives the child that slides.
Object addGroup(Object& group, Object parent, std::string name, const Placement& place) {
    // The group itself is what gets switched on and off, while its content is what moves. The
    // transitions reach the content as child 0, so nothing may be added to the group ahead of it.
    group = parent->addChild(std::move(name), place);
    return group->addChild("Content", Place::fill());
}

void addHeader(Handle<Songbook> book) {
    const auto parts = book->transitions;
    const Placement band = Place::top(Metrics::HEADER_HEIGHT);
    // Avatar and diamonds share one band but are separate groups, because they slide to opposite
    // sides and the diamonds can stay behind when the rest leaves.
    const Object avatar = addGroup(parts->avatarGroup, parts->menuRoot, "AvatarGroup", band);
    Kit::starCounter(avatar);
    addMoreGames(avatar, Place::around(Align::TopLeft, {110, -270}, Vec2(132)));
    const Face face = Type::DETAIL.sized(36).weighted(FontWeight::Bold);
    const auto name = Kit::label(avatar, "Name", {}, face, Place::line(Metrics::TOUCH, 0, 370, 370));
    book->userInfo = name->object()->add<UserInfoGroupDirector>(NAME_CHARACTERS);

    const Object diamonds = addGroup(parts->diamondGroup, parts->menuRoot, "DiamondGroup", band);
    Kit::onTap(Kit::addPlus(Kit::diamondCounter(diamonds)), book->menu, &SongbookMenu::onClickButtonBuyMoreDiamond);
}

void addGiftBoxButton(Handle<Songbook> book) {
    // Hangs on the next-song card, so the card must exist by now.
    const auto button = Kit::iconButton(book->itemNextSong->object(), "GiftBox", ButtonKind::Main, "gift",
                                        Place::around(Align::TopRight, {-70, -94}, Vec2(132)));
    Kit::onTap(button, book->menu, &SongbookMenu::onClickButtonGiftBox);
    const Object count =
        Kit::badge(button->object(), "Count", {}, Palette::GOLD, Place::around(Align::Bottom, Vec2(0), {0, 52}));
    button->object()->add<GiftBoxButton>(count->getInChildren<Text>());
    // Keeps the badge out of any automatic layout, so it stays where it was placed.
    count->add<LayoutElement>(LayoutRule{.ignore = true});
    // Hidden in two ways, transparent and inactive. startAppearanceEffect undoes both if there are
    // gift boxes to open.
    book->transitions->giftBoxButton = button->object()->add<CanvasGroup>(0.0F);
    button->object()->setActive(false);
}

/// Entries are anchored rather than laid out, so that one can be lifted out of the footer and keep its place.
Handle<Button> addFooterEntry(Object footer, std::string name, int column, std::string_view drawing, Phrase caption) {
    const float share = 1.0F / FOOTER_ENTRIES;
    // The anchors give the share of the width: column 2 runs from 0.4 to 0.6. Vertically the entry
    // is centred 95 above the footer's lower edge, half of its height of 190.
    const Placement place{{share * static_cast<float>(column), 0},
                          {share * static_cast<float>(column + 1), 0},
                          Vec2(0.5F),
                          {0, SONGBOOK_FOOTER_HEIGHT / 2},
                          {0, SONGBOOK_FOOTER_HEIGHT}};
    const Object entry = footer->addChild(std::move(name), place);
    Kit::icon(entry, "Icon", drawing, Place::centre(Vec2(76), {0, 26}), Palette::CYAN);
    Kit::label(entry, "Text", caption, Type::DETAIL.sized(30).weighted(FontWeight::Bold), Place::line(44, -46, 8, 8));
    return entry->add<Button>();
}

void addFooter(Handle<Songbook> book) {
    const auto parts = book->transitions;
    const Object footer =
        addGroup(parts->footerGroup, parts->menuRoot, "Footer", Place::bottom(SONGBOOK_FOOTER_HEIGHT));
    // Made fully opaque, so that rows passing behind the footer do not show through.
    footer->add<Shape>(Surface::FOOTER)->color.a = 1;
    footer->add<CrossPromoSpot>();
    Kit::shape(footer, "Edge", {.color = Palette::BLUE.withAlpha(0.3F)}, Place::top(3));

    const auto import = addFooterEntry(footer, "Import", 0, "import", "menu_import"_phrase);
    // The importer is found on the song book's own object, where buildSongbookScene has to have
    // added it.
    Kit::onTap(import, book->sibling<SongImport>(), &SongImport::ImportLocalSong);

    const auto balls = addFooterEntry(footer, "Shop", 1, "star", "menu_balls"_phrase);
    Kit::onTap(balls, book->menu, &SongbookMenu::openShop);
    // The entry is built with a star in cyan. The tint is set to white so that the ball's picture,
    // which takes the star's place, keeps its own colours.
    const Object ballIcon = balls->object()->find("Icon");
    ballIcon->get<Image>()->color = WHITE;
    ballIcon->add<CurrentBallIcon>();

    Kit::onTap(addFooterEntry(footer, "FreeShop", 2, "gift", "menu_free"_phrase), book->menu,
               &SongbookMenu::openFreeShop);
    const auto daily = addFooterEntry(footer, "Daily", 3, "calendar", "menu_daily"_phrase);
    Kit::onTap(daily, book->menu, &SongbookMenu::openDailyReward);
    Kit::badge(daily->object(), "Count", {}, Palette::PINK, Place::centre(Vec2(48), {40, 56}))
        ->add<DailyRewardNotification>();
    Kit::onTap(addFooterEntry(footer, "Settings", 4, "settings", "menu_settings"_phrase), book->menu,
               &SongbookMenu::openSettingScene);
}

}  // namespace

void buildSongbookScene(Object root) {
    // Not `Kit::screen`: once its parts have gone, taps must reach a run that is loaded beneath it.
    const Object screen = root->addChild("Songbook");
    screen->add<Canvas>(DrawOrder::SCREEN);
    screen->add<SongPreviewer>();
    screen->add<SongImport>();
    const auto book = screen->add<Songbook>();
    book->list = screen->add<SongbookList>();
    book->menu = screen->add<SongbookMenu>();
    book->popups = screen->add<SongbookPopups>();
    book->challenge = screen->add<ChallengeEntry>();
    book->transitions = screen->add<SongbookTransitions>();

    // The order of these calls matters. The list comes before the gift box button, which needs the
    // next-song card, and menuRoot comes before the header and the footer, which hang their groups
    // on it.
    addBackground(root, book->transitions);
    addSongbookList(book);
    addTopGradient(screen, book->transitions);
    book->transitions->menuRoot = screen->addChild("Menu", Place::fill());
    // moveIn fades the whole menu through this group.
    book->transitions->menuRoot->add<CanvasGroup>();
    addHeader(book);
    addGiftBoxButton(book);
    addFooter(book);
}

}  // namespace vrillo
