/*
 * Shows what a finished season has earned the player, in a panel that slides in by itself. build
 * creates the empty widgets, setRewardData fills them for a tier or for no reward, and onStart
 * brings the panel up after a short delay. No tap handler is attached to buttonClaim here, so the
 * owner has to do that.
 */
#include "online/challenge/reward_claim_ui.h"

#include "core/ui/kit/kit.h"
#include "economy/rewards/reward_art.h"
#include "online/challenge/tier_prize.h"

namespace vrillo {
namespace {

constexpr float SLIDE_SECONDS = 0.2F;
constexpr float START_DELAY = 0.2F;
constexpr float BODY_HEIGHT = 320;
constexpr float TEXT_LEFT = 420;
constexpr float TEXT_RIGHT = 56;
constexpr Vec2 PRIZE_SIZE{250, 250};

}  // namespace

RewardClaimUI::RewardClaimUI() : SwipePanel(SLIDE_SECONDS) {}

Handle<RewardClaimUI> RewardClaimUI::build(Object parent) {
    const auto panel = parent->addChild("RewardClaim")->add<RewardClaimUI>();
    panel->buildFrame("challenge_your_reward"_phrase);
    panel->setBodyHeight(BODY_HEIGHT);
    // The frame is built and the height set before body_ is used as the parent of the contents.
    const Object body = panel->body_;
    panel->prize_ = body->addChild("Prize", Place::around(Align::Left, {216, 6}, PRIZE_SIZE));
    panel->textTitle_ =
        Kit::label(body, "Tier", {}, Type::DETAIL.sized(36), Place::line(50, 142, TEXT_LEFT, TEXT_RIGHT));
    panel->textValue_ =
        Kit::label(body, "Value", {}, Type::TITLE.sized(72), Place::line(90, 68, TEXT_LEFT, TEXT_RIGHT));
    panel->buttonClaim = Kit::button(body, "Claim", ButtonKind::Main, {},
                                     Place::line(Metrics::BUTTON_HEIGHT, -56, TEXT_LEFT, TEXT_RIGHT));
    return panel;
}

void RewardClaimUI::setRewardData(int index, SeasonStanding::Tiers tiers) const {
    // Clears the earlier picture, so that a second call does not stack one on another.
    prize_->destroyChildren();
    // This case must return early: NO_TIER is -1, and the calls below use the index to reach into
    // tiers.
    if (index == SeasonStanding::NO_TIER) {
        textTitle_->setText(tr("challenge_no_rewards"_phrase));
        textValue_->setText("--");
        buttonClaim->setCaption("continue"_phrase);
        Kit::icon(prize_, "Nothing", "gift", Place::centre(PRIZE_SIZE * 0.6F), Palette::UNLIT);
        return;
    }
    textTitle_->setText(SeasonStanding::claimTitle(tiers, index));
    textValue_->setText(TierPrize::name(tiers, index));
    textValue_->color = TierPrize::color(index);
    buttonClaim->setCaption("claim"_phrase);
    // The rays are added before the picture and measure 250 * 1.4 = 350, so they reach 50 past it
    // on each side.
    RewardArt::lightRays(prize_, TierPrize::color(index), Place::centre(PRIZE_SIZE * 1.4F));
    TierPrize::addPicture(prize_, index, Place::centre(PRIZE_SIZE));
}

void RewardClaimUI::onStart() {
    tween().delay(START_DELAY, [this] { animShow(); });
}

}  // namespace vrillo
