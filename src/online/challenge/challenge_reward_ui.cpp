/*
 * Builds the sliding panel of a season's reward tiers and refills it whenever the season changes.
 * `build` lays out the parts that stay, while `setRewardData` replaces the rows and fits the
 * panel's height to their number. `glowRewardItem` finds a row by its position, so it has to
 * follow `setRewardData`, which makes every row anew in the plain style. Taps on box rows leave
 * through `onClickGiftbox`, and opening and closing stay with `SwipePanel`.
 */
#include "online/challenge/challenge_reward_ui.h"

#include <algorithm>

#include "core/ui/kit/kit.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/rewards/gift_box_tiers.h"
#include "online/challenge/tier_prize.h"

namespace vrillo {
namespace {

constexpr float SLIDE_SECONDS = 0.35F;
constexpr float ROW_HEIGHT = 144;
constexpr float BOTTOM_GAP = 20;
/// A longer list scrolls; the half row shows that it does.
constexpr float MOST_ROWS_SHOWN = 6.5F;
constexpr ShapeStyle ROW{.color = Palette::NIGHT.withAlpha(0.5F), .radius = Metrics::CARD_RADIUS};

}  // namespace

ChallengeRewardUI::ChallengeRewardUI() : SwipePanel(SLIDE_SECONDS) {}

Handle<ChallengeRewardUI> ChallengeRewardUI::build(Object parent) {
    const auto panel = parent->addChild("Rewards")->add<ChallengeRewardUI>();
    panel->buildFrame("challenge_rewards"_phrase);
    panel->boxes_ = panel->head_->addChild("Boxes", Place::at(Align::Right, {-140, -6}, {310, 100}));
    // Pictures start at 0, 105 and 210 and are 100 wide, so three of them exactly fill the 310 of
    // `boxes_`.
    for (int box = 0; isBoxClass(box); ++box)
        TierPrize::addPicture(panel->boxes_, box, Place::at(Align::Left, {105 * box, 0}, Vec2(100)));

    panel->list_ = Kit::list(panel->body_, "Tiers", Place::fill(), {.left = 32, .right = 32, .bottom = 2 * BOTTOM_GAP});
    panel->textNoRewards_ = Kit::label(panel->body_, "NoRewards", "challenge_no_rewards"_phrase,
                                       Type::BODY.colored(Palette::QUIET), Place::top(ROW_HEIGHT, 0, 60))
                                ->object();
    return panel;
}

void ChallengeRewardUI::setRewardData(SeasonStanding::Tiers tiers) {
    list_->content()->destroyChildren();
    for (int index = 0; index < std::ssize(tiers); ++index) addRow(tiers, index);
    textNoRewards_->setActive(tiers.empty());
    boxes_->setActive(!tiers.empty());

    const auto rows = static_cast<float>(tiers.size());
    list_->interactable = rows > MOST_ROWS_SHOWN;
    // No tiers still reserve one row, which gives the notice its room. Ten tiers count as 6.5
    // rows, and the list scrolls.
    setBodyHeight(std::clamp(rows, 1.0F, MOST_ROWS_SHOWN) * (ROW_HEIGHT + Metrics::GAP) + BOTTOM_GAP);
}

void ChallengeRewardUI::addRow(SeasonStanding::Tiers tiers, int index) {
    const Object row =
        Kit::shape(list_->content(), fmt::format("Tier{}", index), ROW, Place::sized(0, ROW_HEIGHT))->object();
    const Color color = TierPrize::color(index);
    Kit::label(row, "Rank", SeasonStanding::tierLabel(tiers, index), Type::ROW.left(), Place::line(60, 0, 40, 590));
    Kit::glow(row, "Light", color.withAlpha(0.25F), Place::centre(Vec2(200), {-20, 0}));
    TierPrize::addPicture(row, index, Place::centre(Vec2(124), {-20, 0}));
    Kit::label(row, "Value", TierPrize::name(tiers, index), Type::ROW.left().colored(color),
               Place::line(60, 0, 566, 100));
    // Tiers past the box classes have no contents to open, so their rows get neither arrow nor
    // button.
    if (!isBoxClass(index)) return;
    Kit::icon(row, "Details", "forward", Place::around(Align::Right, {-56, 0}, Vec2(44)), Palette::QUIET);
    row->add<Button>(this, [this, index] { callIfSet(onClickGiftbox, index); })->pressedScale = 0.98F;
}

void ChallengeRewardUI::glowRewardItem(int rewardIndex) const {
    // An index that matches no row puts all of them back to the plain style.
    for (int index = 0; const Object row : list_->content()->children())
        row->get<Shape>()->setStyle(index++ == rewardIndex ? Surface::CHOSEN : ROW);
}

void ChallengeRewardUI::onClickNavButton() {
    // Tested before the base call handles the tap, so that only taps on a panel not yet showing
    // are counted.
    if (!isShowing) OstrelAnalytics::logEventCount("click_view_rewards ");
    SwipePanel::onClickNavButton();
}

}  // namespace vrillo
