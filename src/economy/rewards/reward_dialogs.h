#pragma once

#include <string>

#include "core/dialogs/dialog.h"
#include "economy/rewards/challenge_reward.h"

// The dialogs that say what was just earned. None of them credits it: that is for the opener.

namespace vrillo {

class Image;
class LocalizedMappingText;
class Text;
struct BallData;

/// A dialog whose prize pops up once the panel is in.
class PrizeDialog : public Dialog {
public:
    /// May be empty.
    Object content;

    void onCreate() override;

protected:
    void onDialogAppeared() override;
};

/// On closing, its diamonds fly into the counter.
class DialogDiamondRewarded : public PrizeDialog {
public:
    Handle<LocalizedMappingText> textGotReward;
    Handle<Text> rewardValue;
    Object diamondGroup;
    /// Runs when the first diamond lands; over the summary, when the last does.
    Action callback;
    bool noEffect = false;

    void setDiamondAmount(int numDiamonds) const;
    void setCallback(Action action) { callback = std::move(action); }
    void setNoEffect() { noEffect = true; }

    using Dialog::closeDialog;
    void closeDialog(Action onComplete) override;
    bool onBackPress() override;

protected:
    void removeSelf() override;

private:
    void runEffectCollecting();
    void finishCollecting();
};

class DialogDiamondRewarded2 : public Dialog {
public:
    Handle<Text> textTitle;
    Handle<Text> rewardValue;

    void setDiamondAmount(int numDiamonds) const;
    void setTitle(const std::string& title) const;
};

class DialogBallRewarded : public PrizeDialog {
public:
    Handle<Image> ballImage;
    Handle<Text> ballName;

    void setData(const BallData& ballData) const;
};

/// The spinner's: its ball is there from the start.
class DialogBallRewarded2 : public DialogBallRewarded {};

/// Unopened gift boxes, or a challenge's diamonds.
class DialogGiftboxRewarded : public Dialog {
public:
    Handle<LocalizedMappingText> dialogTitle;
    Handle<Text> textActionButton;
    Handle<Text> textRewardValue;
    Object giftBox;
    Object diamondGroup;
    bool isRewardGiftBox = false;

    /// Opens it for the player's stored gift boxes; false when there are none.
    static bool offerStoredBoxes();

    void setData(const Parse::ChallengeReward& reward);
    void onClickActionButton();
};

void registerRewardDialogs();

}  // namespace vrillo
