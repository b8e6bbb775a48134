/*
 * Builds the object tree of the summary and wires it to its components. `buildSummaryScene`
 * creates the `Summary`, then the frame, the offer and the results under one canvas group, and
 * connects the buttons. The frame has to come first, because both faces take the counters and
 * their icons from it. Many parts are built inactive and wait for their component to show them.
 * Texts that depend on the run start empty or with a placeholder.
 */
#include <string>
#include <utility>

#include "core/localisation/localized_text.h"
#include "core/localisation/uppercase_helper.h"
#include "core/ui/animations/motions.h"
#include "core/ui/kit/kit.h"
#include "core/ui/widgets/circle_progress_bar_smooth.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/ui/widgets/star_ui_director.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_particles.h"
#include "screens/summary/results_face.h"
#include "screens/summary/revive_offer.h"
#include "screens/summary/reward_panel.h"
#include "screens/summary/summary.h"
#include "screens/summary/summary_frame.h"

namespace vrillo {
namespace {

// Also the height to which the ground opens, since `SummaryFrame` reads it from the built object.
constexpr float FOOTER_HEIGHT = 500;
constexpr float DIAL_SIZE = 484;
constexpr float DIAL_Y = -70;

/// `y` counts from the middle of the room between the header and the footer.
Placement onStage(Vec2 size, float y) {
    // The room's middle lies above the screen's by half of what the footer exceeds the header. A
    // header of 200, for instance, would lift everything by 150.
    return Place::centre(size, {0, y + (FOOTER_HEIGHT - Metrics::HEADER_HEIGHT) / 2});
}

Placement inFooter(Vec2 size, Vec2 centre) {
    // Heights here count from the bottom edge up to the middle of the object, unlike those of
    // `onStage`.
    return Place::around(Align::Bottom, centre, size);
}

/// For what the behaviour brings in later.
Object hidden(Object object) {
    // Returns the object, so that it can be wrapped around the expression that builds it.
    object->setActive(false);
    return object;
}

// The emitter sits on a child of its own, so its area need not match the parent: a star slot gets
// 40 by 40, a banner 300 by 30.
void addSparks(Object parent, Vec2 area) {
    parent->addChild("Light Emitter", Place::centre(area))
        ->add<UiParticles>(SparkleStyle{.sprite = Sprites::get("icons/sparkle"),
                                        .color = Palette::GOLD,
                                        .otherColor = WHITE,
                                        .size = {24, 58},
                                        .speed = {220, 620},
                                        .spin = {-180, 180}});
}

/// A glowing disc within a turning outline. Returns the ring along its edge.
Handle<Ring> addDial(Object group, Color from, Color to) {
    constexpr int DASHES = 6;
    Kit::glow(group, "Glow", Palette::PINK.withAlpha(0.3F), Place::centre(Vec2(DIAL_SIZE * 2)));
    // The outline is 536 across and the ring 484, which leaves 26 between them on each side.
    const Object outline = group->addChild("bg", Place::centre(Vec2(DIAL_SIZE + 52)));
    // Turns the object that carries the dashes, so they move as one.
    outline->add<AutoRotate>(Vec3(0, 0, -33));
    for (int i = 0; i < DASHES; ++i) {
        const auto dash = outline->add<Ring>(from.withAlpha(0.4F), 5);
        // A dash starts every 60 degrees. Sweeps of 46 and 24 take turns, leaving gaps of 14 and
        // 36.
        dash->start = 360.0F / DASHES * static_cast<float>(i);
        dash->sweep = i % 2 == 0 ? 46 : 24;
    }
    // Being 8 smaller than the ring, the disc ends 4 inside its outer edge and does not show
    // beyond it.
    Kit::shape(group, "Disc",
               {.color = Color::hex(0x262A74), .gradient = Gradient{Palette::WELL, Towards::Down}, .radius = ROUND},
               Place::centre(Vec2(DIAL_SIZE - 8)));
    const auto ring = group->addChild("Progress", Place::centre(Vec2(DIAL_SIZE)))->add<Ring>(from, 24, 0);
    ring->gradient = Gradient{to, Towards::Down};
    ring->track = Palette::SLATE;
    // The caller keeps the ring to drive how much of it is filled; the offer, for one, starts it
    // full.
    return ring;
}

Handle<SummaryFrame> addFrame(Object root) {
    // The frame sits on the shared root and not on a child, so its parts are siblings of the two
    // faces.
    const auto frame = root->add<SummaryFrame>();
    const Object ground = root->addChild("bottomBackgrounds", Place::fill());
    frame->bottomBackgrounds = ground->add<CanvasGroup>();
    ground->add<Image>(Palette::SKY_TOP.withAlpha(0.25F));
    frame->btnBg = Kit::shape(ground, "btnBg", Surface::FOOTER, Place::bottom(FOOTER_HEIGHT))->object();
    // A child at the top of `btnBg`, so it follows the upper edge as the ground opens. Its height
    // of 3 is what the ground collapses to.
    frame->bottomLine =
        Kit::shape(frame->btnBg, "bottomLine", {.color = Palette::BLUE.withAlpha(0.3F)}, Place::top(3))->object();

    frame->transformTotalStars = Kit::starCounter(root);
    frame->transformTotalDiamonds = Kit::diamondCounter(root);
    frame->songTitle = Kit::label(root, "songTitle", "", Type::TITLE, onStage({1000, 84}, 552));
    // Stays inactive until `showTitle`, whose `growIn` activates it.
    hidden(frame->songTitle->object());
    // Starts active but empty, at the height of the offer. The results place their stars at 318,
    // nearly the same height, which is why the line has to move up to the marker at 478.
    frame->encourageText = Kit::label(root, "encourageText", "", Type::DETAIL.sized(38), onStage({1000, 56}, 320));
    frame->encourageTextRef = root->addChild("encourageTextRef", onStage(Vec2(0), 478));
    return frame;
}

Object addContinueButton(Handle<ReviveOffer> offer, std::string name, ButtonKind kind, std::string_view icon) {
    // Both continue buttons get this same place in the footer, so they must not be visible
    // together.
    const Object button =
        Kit::button(offer->object(), std::move(name), kind, "continue"_phrase, inFooter({720, 140}, {0, 340}), icon)
            ->object();
    button->find("Text")->add<UppercaseHelper>();
    return hidden(button);
}

void addCountDown(Handle<ReviveOffer> offer) {
    // The heading, the heart and the suggestion are children of this group too, so they appear and
    // vanish with the countdown.
    const Object group = hidden(offer->object()->addChild("circleProgressBar", onStage(Vec2(DIAL_SIZE), DIAL_Y)));
    offer->circleProgressBar = group;
    offer->countDown = group->add<CircleProgressBarSmooth>();
    offer->countDown->bar = addDial(group, Palette::PINK, Palette::ORANGE);
    offer->countDown->bar->fillAmount = 1;
    // Set 36 below the middle to leave room for the heart above it.
    offer->countDown->label = Kit::label(group, "Seconds", "", Type::SCORE, Place::centre({380, 220}, {0, -36}));
    Kit::icon(group, "Heart", "heart", Place::centre(Vec2(84), {0, 118}), Palette::PINK)->object()->add<TessorZoom>();
    Kit::label(group, "Heading", "keep_going"_phrase, Type::TITLE.sized(84), Place::centre({1000, 110}, {0, 490}));
    offer->suggestionText = Kit::label(group, "suggestionText", "continue_suggestion"_phrase,
                                       Type::BODY.colored(Palette::QUIET), Place::centre({720, 110}, {0, -390}))
                                ->object();
}

Handle<ReviveOffer> addOffer(Object root, const SummaryFrame& frame) {
    const auto offer = root->addChild("uiState1", Place::fill())->add<ReviveOffer>();
    addCountDown(offer);
    offer->btnContinueAds = addContinueButton(offer, "btnContinueAds", ButtonKind::Advert, "video");
    offer->btnContinueDiamond = addContinueButton(offer, "btnContinueDiamond", ButtonKind::Main, "");
    offer->continuePriceText =
        Kit::amount(offer->btnContinueDiamond, "Price", "diamond", Type::ROW.sized(46), Place::sized(210, 88));
    // The price's icon and pill belong to the object around the text, hence the step up to the
    // parent.
    const Object price = offer->continuePriceText->object()->parent();
    price->add<Shape>(Surface::PILL);
    offer->priceIcon = price->find("Icon");
    // The offer borrows the icon of the frame's counter, so the frame must be complete by now.
    offer->counterIcon = frame.transformTotalDiamonds->find("Icon");

    // Reaches from 105 to 215 above the bottom edge, clear of the continue button, which starts at
    // 270.
    const auto skip = Kit::button(offer->object(), "btnNoThanks", ButtonKind::Plain, "no_thanks"_phrase,
                                  inFooter({560, 110}, {0, 160}));
    skip->label->color = Palette::QUIET;
    offer->btnNoThanks = hidden(skip->object());
    Kit::onTap(skip, offer, &ReviveOffer::onClickBtnNoThanks);
    Kit::onTap(offer->btnContinueAds->get<Button>(), offer, &ReviveOffer::onClickBtnContinueAds);
    Kit::onTap(offer->btnContinueDiamond->get<Button>(), offer, &ReviveOffer::onClickBtnContinueDiamond);
    return offer;
}

Object addStars(Object face) {
    const Object group = face->addChild("starGroup", onStage({560, 220}, 318));
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        const Vec2 size(side == 0 ? 196 : 148);
        // The middle star is larger, upright and at 14. Its neighbours stand 190 to either side at
        // -40, each tilted 14 degrees, in opposite directions.
        const Placement place = Place::centre(size, {side * 190, side == 0 ? 14 : -40});
        const Object slot = Kit::icon(group, "Slot", "star", place, Palette::UNLIT)->object();
        slot->setLocalEuler({0, 0, side * -14});
        // Lies over the unlit star and has its own active flag, so showing the group does not
        // light it. The glow hangs on the lit star and comes with it, while the sparks belong to
        // the slot.
        const Object lit = hidden(Kit::icon(slot, "Lit", "star", Place::centre(size), Palette::GOLD)->object());
        Kit::glow(lit, "Glow", Palette::GOLD.withAlpha(0.35F), Place::centre(size * 2.1F));
        addSparks(slot, Vec2(40));
    }
    return hidden(group);
}

Object addBanner(Object dial, std::string name, Phrase text, Color color, float y) {
    const Object banner = dial->addChild(std::move(name), Place::centre({320, 72}, {0, y}));
    // Lets the badge and whatever else the banner holds be faded as one.
    banner->add<CanvasGroup>();
    addSparks(banner, {300, 30});
    Kit::badge(banner, "Badge", text, color, Place::centre({300, 68}));
    return hidden(banner);
}

void addScore(ResultsFace& results) {
    const Object group = results.object()->addChild("scoreGroup", onStage(Vec2(DIAL_SIZE), DIAL_Y));
    results.scoreGroup = hidden(group);
    results.completionProgress = addDial(group, Palette::CYAN, Palette::BLUE);
    Face digits = Type::SCORE.sized(170);
    // Lets a long score shrink to fit the width inside the ring.
    digits.minSize = 60;
    results.score = Kit::label(group, "score", "", digits, Place::centre({370, 210}, {0, 20}));
    results.textCompletion = Kit::label(group, "textCompletion", "0%", Type::ROW.colored(Palette::CYAN),
                                        Place::centre({240, 60}, {0, -108}));
    // At 226 above and below the middle, the banners lie across the edge of the dial, whose radius
    // is 242.
    results.bannerNewStar = addBanner(group, "bannerNewStar", "banner_new_star"_phrase, Palette::PINK, 226);
    results.bannerNewScore = addBanner(group, "bannerNewScore", "banner_new_record"_phrase, Palette::GOLD, -226);
}

Handle<RewardPanel> addReward(Object face) {
    // The card is 280 wide here. At that width the button would reach from 60 to 260 and cover the
    // amount, which starts at 113, so it must stay hidden until there is room.
    const Object card = hidden(Kit::card(face, "diamondReward", onStage({280, 128}, -466)));
    const auto panel = card->add<RewardPanel>();
    panel->icon = Kit::icon(card, "Icon", "diamond", Place::around(Align::Left, {70, 0}, Vec2(72)))->object();
    panel->text = Kit::label(card, "Text", "", Type::ROW.sized(56), Place::around(Align::Left, {185, 0}, {144, 80}));
    const auto button = Kit::button(card, "btnDoubleBonus", ButtonKind::Advert, "x2",
                                    Place::around(Align::Right, {-120, 0}, {200, Metrics::TOUCH}), "video");
    panel->btnDoubleBonus = hidden(button->object());
    Kit::onTap(button, panel, &RewardPanel::onClickButtonDoubleBonus);
    return panel;
}

void addResultButtons(ResultsFace& results, Handle<Summary> summary) {
    const auto leaderboard = Kit::button(results.object(), "btnLeaderboard", ButtonKind::Slate, "#1",
                                         inFooter({640, 108}, {0, 390}), "leaderboard");
    leaderboard->icon->color = Palette::GOLD;
    results.btnLeaderboard = hidden(leaderboard->object());
    // Takes over the label, so the "#1" above is only a placeholder until the rank is known.
    results.textRankLeaderboard = leaderboard->label->object()->add<LocalizedMappingText>("leaderboard_rank"_phrase);
    // These taps go to the `Summary`, which owns `busy_` and the ways out; the results only hold
    // the buttons.
    Kit::onTap(leaderboard, summary, &Summary::onClickButtonLeaderboard);

    const auto add = [&](const char* name, const char* icon, float x, void (Summary::*action)()) {
        // The button in the middle is the main one: 208 across against 152 for its neighbours.
        const bool isMain = x == 0;
        const auto button = Kit::iconButton(results.object(), name, isMain ? ButtonKind::Main : ButtonKind::Slate, icon,
                                            inFooter(Vec2(isMain ? 208 : 152), {x, 176}));
        Kit::onTap(button, summary, action);
        results.resultButtons.push_back(hidden(button->object()));
    };
    // The calls also set the order of `resultButtons`, here from left to right.
    add("buttonHome", "home", -270, &Summary::onClickButtonHome);
    add("btnRestart", "restart", 0, &Summary::onRestartClick);
    add("buttonShare", "share", 270, &Summary::onClickButtonShare);
}

Handle<ResultsFace> addResults(Object root, Handle<Summary> summary) {
    const auto results = root->addChild("uiState2", Place::fill())->add<ResultsFace>();
    addScore(*results);
    results->starGroup = addStars(results->object());
    results->starCounterIcon = summary->frame->transformTotalStars->find("Icon");
    results->starCounter = summary->frame->transformTotalStars->get<StarUIDirector>();
    results->reward = addReward(results->object());
    // Set here and not in `addReward`, which knows only the face and not the frame's counters.
    results->reward->counterIcon = summary->frame->transformTotalDiamonds->find("Icon");
    results->reward->counter = summary->frame->transformTotalDiamonds->get<DiamondUIDirector>();
    addResultButtons(*results, summary);
    return results;
}

}  // namespace

void buildSummaryScene(Object root) {
    const auto summary = Kit::screen(root, "Summary")->add<Summary>();
    const Object content = summary->object()->addChild("Root", Place::fill());
    // Everything visible hangs under this group, so fading it or making it inactive to touch
    // affects the whole screen at once.
    summary->root = content->add<CanvasGroup>();
    summary->frame = addFrame(content);
    // `Summary::onCreate` hangs its callbacks on the offer and the results, so both handles must
    // be set before it runs.
    summary->offer = addOffer(content, *summary->frame);
    summary->results = addResults(content, summary);
    Kit::onTap(Kit::addPlus(summary->frame->transformTotalDiamonds), summary, &Summary::onClickBuyMoreDiamond);
}

}  // namespace vrillo
