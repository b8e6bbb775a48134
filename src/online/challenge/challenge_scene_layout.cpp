/*
 * Builds the object tree of the challenge screen and hands its parts to `ChallengeScene`, which
 * fills and switches them later. Each moving part sits in a slot whose animation is registered
 * with the `StartupAnimController`: header, hero and standing fade in the first group, song rows
 * and panels move in the second. The live and the finished view are both built up front in the
 * same place, and `showView` picks between them. Labels that depend on the season start empty, so
 * `updateUI` has to run before the screen is shown.
 */
#include "core/ui/animations/startup_anim_controller.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/reward_art.h"
#include "online/challenge/challenge_count_down.h"
#include "online/challenge/challenge_reward_ui.h"
#include "online/challenge/challenge_scene.h"
#include "online/challenge/challenge_song_item.h"
#include "online/challenge/reward_claim_ui.h"

namespace vrillo {
namespace {

using SceneRef = Handle<ChallengeScene>;

// The body lies in the middle between the header and the resting panel; these count from its top.
constexpr float BODY_HEIGHT = 1570;
constexpr float HERO_HEIGHT = 600;
// The standing begins at 600 + 36 = 636.
constexpr float STANDING_TOP = HERO_HEIGHT + 36;
constexpr float STANDING_HEIGHT = 190;
// The rows begin at 636 + 190 + 36 = 862, which leaves them 708 of the body's 1570.
constexpr float ROWS_TOP = STANDING_TOP + STANDING_HEIGHT + 36;

/// An object that comes and goes with the screen. It stays active, whichever view hides what is in it.
template <class Anim, class... Args>
Object addSlot(StartupAnimController::Group& group, Object parent, const Placement& place, Args... args) {
    const Object slot = parent->addChild("Slot", place);
    // Being in the group is what makes the controller play this slot's entrance and exit.
    group.push_back(slot->add<Anim>(args...));
    return slot;
}

// The slot hangs on the screen and not on the body, so the header keeps to the canvas's edges
// wherever the body is centred.
void addHeader(SceneRef screen) {
    const Object slot =
        addSlot<StartupFadeAnim>(screen->startupAnimController->firstStartupAnim, screen->object(), Place::fill());
    const Kit::Header header = Kit::header(slot, "challenge"_phrase);
    header.title->object()->place(Place::line(Metrics::TOUCH, 0, 330, 330));
    Kit::onTap(header.back, screen, &ChallengeScene::onClickButtonBack);
    const Object counter = Kit::diamondCounter(slot);
    Kit::addPlus(counter)->onClick.connect(screen, ChallengeScene::onClickButtonBuyMoreDiamond);
    // Found by its name inside the counter. `showPayment` starts the diamond's flight from it.
    screen->diamondIcon = counter->find("Icon");
}

void addEmblem(Object hero) {
    const Object emblem = hero->addChild("Emblem", Place::around(Align::Top, {0, -200}, Vec2(400)));
    Kit::glow(emblem, "Light", Palette::PINK.withAlpha(0.34F), Place::centre({1000, 760}));
    RewardArt::lightRays(emblem, Palette::ORANGE.withAlpha(0.6F), Place::centre(Vec2(680)));
    Kit::icon(emblem, "Laurel", "challenge_laurel", Place::centre({600, 360}, {0, -22}));
    RewardArt::hover(Kit::icon(emblem, "Cup", "challenge_cup", Place::centre(Vec2(340)))->object());
}

void addRemainingTime(SceneRef screen, Object hero) {
    // The pill is placed without a width. The layout lines up icon, label and value, and the
    // fitter then widens the pill to hold them, up to 1000, so captions of different lengths need
    // no change here.
    const Object pill =
        Kit::shape(hero, "Remaining", Surface::PILL, Place::at(Align::Bottom, Vec2(0), {0, 84}))->object();
    pill->add<HorizontalLayout>(LayoutStyle{.spacing = 16, .padding = {.left = 28, .right = 40}});
    pill->add<SizeFitter>(Fit::Width, SizeLimits{.max = {1000, 84}});
    Kit::icon(pill, "Icon", "clock", Place::sized(46, 46), Palette::CYAN);
    screen->remainingLabel = Kit::label(pill, "Label", {}, Type::DETAIL.sized(36), Place::sized(0, 56));
    screen->remainingValue = Kit::label(pill, "Value", {}, Type::ROW.sized(40), Place::sized(0, 56));
    // The countdown has to sit on the same object as the value, because the screen reaches it as a
    // sibling of `remainingValue`.
    screen->remainingValue->object()->add<ChallengeCountDown>()->textCountDown = screen->remainingValue;
}

Object addHero(SceneRef screen, Object slot) {
    const Object hero = slot->addChild("Hero", Place::fill());
    addEmblem(hero);
    Face face = Type::TITLE.sized(76);
    face.shadow = {Palette::NIGHT.withAlpha(0.6F), 6, {0, -5}};
    // The label starts 100 above the hero's bottom, which clears the 84 high pill below it by 16.
    screen->textSeason = Kit::label(hero, "Season", {}, face, Place::bottom(100, 100, 120));
    addRemainingTime(screen, hero);
    return hero;
}

// Returns only the value's label, since the caption never changes. The rule at the right edge
// parts the figure from whatever stands next to it.
Handle<Text> addFigure(Object card, const char* name, Phrase caption, Color color, float left, float width) {
    const Object figure = card->addChild(name, Place::at(Align::Left, {left, 0}, {width, STANDING_HEIGHT}));
    const auto value =
        Kit::label(figure, "Value", {}, Type::TITLE.sized(76).colored(color), Place::line(92, 22, 16, 16));
    Kit::label(figure, "Caption", caption, Type::DETAIL, Place::line(44, -48, 12, 12));
    const ShapeStyle rule{.color = Palette::QUIET.withAlpha(0.2F), .radius = ROUND};
    Kit::shape(figure, "Rule", rule, Place::around(Align::Right, Vec2(0), {3, 120}));
    return value;
}

Object addStanding(SceneRef screen, Object slot) {
    const ShapeStyle ground{.color = Color::hex(0x33299A),
                            .gradient = Gradient{Color::hex(0x53218A)},
                            .radius = Metrics::CARD_RADIUS,
                            .outline = {3, Palette::GOLD.withAlpha(0.55F)}};
    const Object card = Kit::shape(slot, "Standing", ground, Place::fill())->object();
    // From the left, the rank takes 0 to 310 and the total 310 to 690. The leaderboard button
    // takes 310 from the right, so a wider figure here needs room from the others.
    screen->textRank = addFigure(card, "MyRank", "challenge_rank"_phrase, Palette::GOLD, 0, 310);
    screen->textTotalScores = addFigure(card, "MyTotal", "challenge_total_score"_phrase, Palette::TEXT, 310, 380);

    const Object button = card->addChild("Leaderboard", Place::at(Align::Right, Vec2(0), {310, STANDING_HEIGHT}));
    Kit::onTap(button->add<Button>(), screen, &ChallengeScene::onClickButtonLeaderboard);
    const ShapeStyle glass{.color = WHITE.withAlpha(0.16F), .radius = ROUND, .outline = {3, WHITE.withAlpha(0.3F)}};
    const Object disc = Kit::shape(button, "Disc", glass, Place::centre({150, 84}, {0, 26}))->object();
    Kit::icon(disc, "Icon", "leaderboard", Place::centre(Vec2(56)));
    Kit::label(button, "Text", "challenge_leaderboard"_phrase, Type::DETAIL.colored(Palette::TEXT),
               Place::line(44, -48, 20, 20));
    return card;
}

// Called once for each view. Both sets start at `ROWS_TOP` and overlap, which works because
// `showView` never has both active.
ChallengeScene::SongRows addSongRows(SceneRef screen, Object body, bool isLive) {
    const float height = isLive ? ChallengeSongItem::LIVE_HEIGHT : ChallengeSongItem::FINISHED_HEIGHT;
    ChallengeScene::SongRows rows;
    for (int index = 0; auto& row : rows) {
        // With a height h, the rows lie at 862, 862 + h + GAP and 862 + 2 * (h + GAP).
        const float top = ROWS_TOP + static_cast<float>(index) * (height + Metrics::GAP);
        const Object slot = addSlot<StartupMoveAnim>(screen->startupAnimController->secondStartupAnim, body,
                                                     Place::top(height, top, Metrics::MARGIN),
                                                     index % 2 == 0 ? MoveDirection::Left : MoveDirection::Right);
        // The index is raised only here, after the position and direction have used it from 0. The
        // rows therefore come from the left, right and left, and are built with the numbers 1, 2
        // and 3.
        row = ChallengeSongItem::build(slot, ++index, isLive);
    }
    return rows;
}

Object addNoSeasonNotice(Object slot) {
    // It runs from 400 to 1000 and so reaches past the hero's 600, over the places of the standing
    // and the first row. Those are hidden whenever the notice shows.
    const Object notice = slot->addChild("NoSeason", Place::top(HERO_HEIGHT, 400));
    Kit::glow(notice, "Light", Palette::VIOLET.withAlpha(0.45F), Place::around(Align::Top, {0, -170}, Vec2(700)));
    Kit::icon(notice, "Cup", "challenge_cup", Place::at(Align::Top, Vec2(0), Vec2(340)), Palette::QUIET);
    Kit::label(notice, "Text", "challenge_no_season"_phrase, Type::BODY.aligned(Align::Top),
               Place::bottom(200, 0, 120));
    return notice;
}

void addPanels(SceneRef screen) {
    // Both panels share one slot and its animation. After a claim the screen looks this animation
    // up among the parents of `challengeRewardUI` to bring in the other panel, so the panels must
    // stay below it.
    const Object slot = addSlot<StartupMoveAnim>(screen->startupAnimController->secondStartupAnim, screen->object(),
                                                 Place::fill(), MoveDirection::Down);
    screen->challengeRewardUI = ChallengeRewardUI::build(slot);
    screen->challengeRewardUI->onClickGiftbox =
        guarded(screen, [screen](int index) { screen->showGiftboxDetails(index); });
    screen->rewardClaimUI = RewardClaimUI::build(slot);
    Kit::onTap(screen->rewardClaimUI->buttonClaim, screen, &ChallengeScene::onClickButtonClaim);
}

}  // namespace

void buildChallengeScene(Object root) {
    const Object canvas = Kit::screen(root, "Challenge");
    const auto screen = canvas->add<ChallengeScene>();
    // The controller comes first, because each `addSlot` below writes into its groups.
    screen->startupAnimController = canvas->add<StartupAnimController>();
    StartupAnimController::Group& first = screen->startupAnimController->firstStartupAnim;

    const Object column = canvas->addChild("Column", Place::column(Metrics::HEADER_HEIGHT, SwipePanel::HEAD_HEIGHT));
    const Object body = column->addChild("Body", Place::line(BODY_HEIGHT, 0, 0, 0));
    const Object heroSlot = addSlot<StartupFadeAnim>(first, body, Place::top(HERO_HEIGHT));
    const Object standingSlot =
        addSlot<StartupFadeAnim>(first, body, Place::top(STANDING_HEIGHT, STANDING_TOP, Metrics::MARGIN));
    screen->seasonGroups = {addHero(screen, heroSlot), addStanding(screen, standingSlot)};
    // The notice goes into the hero's slot and not into the hero, which is one of `seasonGroups`
    // and is hidden when there is no season. In the slot it still fades with the screen.
    screen->noSeasonNotice = addNoSeasonNotice(heroSlot);
    screen->itemSongUnfinished = addSongRows(screen, body, true);
    screen->itemSongFinished = addSongRows(screen, body, false);
    addHeader(screen);
    addPanels(screen);
    // Added last, so that it lies over the header, the rows and the panels. The image is clear: it
    // is there to catch taps, and `setState` switches it.
    screen->touchBlocker = canvas->addChild("TouchBlocker", Place::fill())->add<Image>(CLEAR)->object();
}

}  // namespace vrillo
