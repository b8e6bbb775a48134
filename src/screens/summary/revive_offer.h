#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vrillo {

class CircleProgressBarSmooth;
class Text;

/// The summary's first face: a continue for an advert or for diamonds, while a ring runs down.
class ReviveOffer : public Component {
public:
    Object btnContinueAds;
    Object btnContinueDiamond;
    Object btnNoThanks;
    /// The ring with what stands around it.
    Object circleProgressBar;
    Handle<CircleProgressBarSmooth> countDown;
    Handle<Text> continuePriceText;
    Object suggestionText;
    /// A payment flies from the first to the second.
    Object counterIcon;
    Object priceIcon;

    /// The run's own diamonds: stored already, but shown only with its results, so they cannot pay for its continue.
    int runDiamonds = 0;

    /// Exactly one of them runs, once. The offer then waits to be hidden.
    Action onContinue;
    Action onDeclined;

    /// A patient offer stays when the ring has run out.
    void show(bool forAdvert, bool isPatient);
    void hide(Action onComplete);
    bool isLocked() const { return phase_ != Phase::Open; }

    void onClickBtnContinueAds();
    void onClickBtnContinueDiamond();
    void onClickBtnNoThanks();

private:
    enum class Phase : std::uint8_t {
        Closed,
        Open,
        /// For a video or the store; the ring waits too.
        Waiting,
    };

    void enter(Phase phase);
    void startCountDown();
    void showSkipButton();
    void decline();
    bool canPay() const;
    void pay();
    void showDiamondStore();
    void onDialogDiamondStoreClose();
    void runEffectDiamondFlyingForPaying();

    /// Those on the screen.
    std::vector<Object> continueButtons_;
    Tween skipButtonEntry_;
    Phase phase_ = Phase::Closed;
    bool isPatient_ = false;
    bool counting_ = false;
};

}  // namespace vrillo
