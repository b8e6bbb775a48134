/*
 * Shows the picture, name and price of the ball held in a shared slot and sells it through
 * `buyBall`. The slot has to be filled before the dialog starts, since with a null ball it removes
 * itself.
 */
#include "economy/shops/dialog_confirm_buy.h"

#include <string>

#include "economy/shops/ball_purchase.h"
#include "engine/base/state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"

namespace vrillo {
namespace {

struct Tried {
    BallData* ball = nullptr;
};

}  // namespace

BallData*& DialogConfirmBuy::ballData() {
    return state<Tried>().ball;
}

void DialogConfirmBuy::onStart() {
    if (ballData() == nullptr) return removeSelf();
    Dialog::onStart();
    ballImage->sprite = ballPreview(ballData()->iconName);
    ballName->setText(ballData()->ballName);
    numberDiamond->setText(std::to_string(ballData()->diamondSpent));
}

void DialogConfirmBuy::onClickButtonBuy() {
    buyBall(*ballData(), "Shop");
    // Ownership decides, so the dialog stays open behind the diamond store after a short balance.
    if (ballData()->isActive) closeDialog();
}

}  // namespace vrillo
