/*
 * Runs the gift-box spinner, which draws one ball from a class. setData fills the cells and starts
 * the draw, a tween walks the glow from cell to cell, and the cell it stops on is paid out and
 * shown in a prize dialog. The spinner closes itself soon after that dialog opens. The member
 * count holds the steps taken so far and is turned into a cell by getSpinnerItem.
 */
#include "economy/rewards/dialog_spinner.h"

#include "core/profile/diamond.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/util/utils.h"
#include "economy/rewards/reward_art.h"
#include "economy/rewards/reward_dialogs.h"
#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"

namespace vrillo {
namespace {

constexpr int FEWEST_STEPS = 36;
constexpr int MOST_STEPS = 47;
constexpr float STEPS_PER_SECOND = 8;
constexpr float AFTERGLOW_SECONDS = 0.3F;
constexpr float PRIZE_DELAY = 0.5F;
constexpr float CLOSING_DELAY = 1;

}  // namespace

void SpinnerItem::setData(SpinnerItemData prize) {
    data = prize;
    // Null when the prize is not a ball, in which case the ball's picture is switched off and the
    // title is left alone.
    const auto* const ball = std::get_if<BallData*>(&data);
    placeholder->setActive(false);
    itemBall->object()->setActive(ball != nullptr);
    if (ball == nullptr) return;
    itemBall->sprite = ballPreview((*ball)->iconName);
    title->setText((*ball)->ballName);
}

void SpinnerItem::playSound() {
    SoundManager::instance()->playClip(Sound::SpinnerTick);
}

void SpinnerItem::fadeGlow(float alpha, float time) const {
    const auto glow = imageGlow->get<CanvasGroup>();
    // An afterglow still fading would go on writing the alpha and dim a cell that has just been
    // lit again.
    Tweens::killOn(glow);
    if (time > 0) {
        tween().fade(glow, alpha, time).ease(Ease::Linear);
    } else {
        glow->alpha = alpha;
    }
}

void DialogSpinner::setData(int rewardIndex) {
    // Classes count from 1, so reward index 0 draws from class 1.
    ballClass = rewardIndex + 1;
    const auto prizes = generateItemData();
    // With an empty cell the draw could not end; the spinner then stays one that can be closed.
    if (drawing_ || prizes.size() < CELLS) return;
    for (int i = 0; i < CELLS; ++i) spinnerItems[i]->setData(prizes[i]);
    if (rewardIndex >= 0) giftBox->sprite = RewardArt::giftBox(rewardIndex);
    drawing_ = true;
    closeButton->setActive(false);
    count = 0;
    getSpinnerItem(count)->setGlow(0);
    spin();
}

std::vector<SpinnerItemData> DialogSpinner::generateItemData() const {
    const auto ofClass = [this](const BallData* ball) { return ball->ballClass == ballClass; };
    // A class with too few balls gives a list shorter than CELLS, which setData turns down.
    const auto balls = Utils::sample(Utils::filter(BallHelper::getListBallData(), ofClass), CELLS);
    return {balls.begin(), balls.end()};
}

Handle<SpinnerItem> DialogSpinner::getSpinnerItem(int step) const {
    constexpr int ROW = CELLS / 2;
    const int place = step % CELLS;
    // The first row runs forwards and the second backwards, so the glow circles. With 12 cells,
    // steps 0 to 5 would light items 0 to 5, step 6 item 11, step 11 item 6, and step 12 item 0
    // again.
    return spinnerItems.at(place < ROW ? place : CELLS - 1 - (place - ROW));
}

void DialogSpinner::spin() {
    // The added 1 lets the longest run be drawn too: 36 to 47 steps, twelve possible lengths.
    const int steps = Random::range(FEWEST_STEPS, MOST_STEPS + 1);
    // Being speed based, the tween takes a rate where a duration would stand: 40 steps at 8 per
    // second last about 5 seconds.
    tween()
        .value(static_cast<float>(count), static_cast<float>(count + steps), STEPS_PER_SECOND,
               [this](float step) { moveGlowTo(static_cast<int>(step)); })
        .speedBased()
        .ease(Ease::InOutQuad)
        .onComplete([this] { collectTheReward(); });
}

void DialogSpinner::moveGlowTo(int step) {
    // The tween reports fractions, so 7.2 and 7.9 both arrive as step 7 and the second is ignored.
    // Without this the tick would sound on every update.
    if (step <= count) return;
    getSpinnerItem(count)->setGlowless(AFTERGLOW_SECONDS);
    count = step;
    getSpinnerItem(count)->setGlow(0);
    SpinnerItem::playSound();
}

// Waits for the winning cell to swell, then opens the prize dialog and fills it.
template <class Prize>
void DialogSpinner::showPrize(const char* scene, std::function<void(Handle<Prize>)> fill) {
    tween().delay(PRIZE_DELAY, [this, scene, fill] {
        openDialog<Prize>(scene, this, [this, fill](Handle<Prize> dialog) {
            fill(dialog);
            // A static function, as the spinner closes a second later and may be gone when the
            // prize dialog is closed.
            dialog->onClosed = continueSpinning;
            tween().delay(CLOSING_DELAY, [this] { closeDialog(); });
        });
    });
}

// The prize is credited before its dialog is opened, so it does not depend on that dialog.
void DialogSpinner::collectTheReward() {
    const auto cell = getSpinnerItem(count);
    tween().scale(cell->object(), 1.12F, PRIZE_DELAY / 2).ease(Ease::OutBack);
    if (const auto* const won = std::get_if<BallData*>(&cell->data)) {
        // The pointer is copied out of the cell because the dialog is filled later, when the cell
        // may no longer exist.
        BallData* const ball = *won;
        logInfo("claimed ball: {}", ball->ballName);
        BallHelper::setActive(*ball);
        showPrize<DialogBallRewarded2>(SceneHelper::SN_DIALOG_BALL_REWARDED_2,
                                       [ball](auto dialog) { dialog->setData(*ball); });
    } else if (const int* const diamonds = std::get_if<int>(&cell->data)) {
        logInfo("claimed diamond x{}", *diamonds);
        Diamond::updateUserDiamond(*diamonds);
        DiamondUIDirector::updateAllObjects();
        showPrize<DialogDiamondRewarded2>(SceneHelper::SN_DIALOG_DIAMOND_REWARDED_2,
                                          [amount = *diamonds](auto dialog) { dialog->setDiamondAmount(amount); });
    }
}

void DialogSpinner::continueSpinning() {
    DialogGiftboxRewarded::offerStoredBoxes();
}

}  // namespace vrillo
