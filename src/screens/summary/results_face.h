#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "screens/summary/summary_rules.h"

namespace vrillo {

class LocalizedMappingText;
class RewardPanel;
class Ring;
class StarUIDirector;
class Text;

/// The summary's second face. It only presents: all that it counts up has been stored before.
class ResultsFace : public Component {
public:
    Object scoreGroup;
    Handle<Text> score;
    Handle<Text> textCompletion;
    Handle<Ring> completionProgress;
    /// Three slots, each with its lit star as the first child.
    Object starGroup;
    /// Each has a `CanvasGroup`.
    Object bannerNewScore;
    Object bannerNewStar;
    Handle<RewardPanel> reward;
    Object btnLeaderboard;
    Handle<LocalizedMappingText> textRankLeaderboard;
    std::vector<Object> resultButtons;
    /// Where a new star flies to, on the counter that holds it back until then.
    Object starCounterIcon;
    Handle<StarUIDirector> starCounter;

    /// Runs when stars and score have been counted.
    Action onCounted;

    void show(const RunOutcome& run, int friendRank);
    void hide(Action onComplete);
    void onDisable() override;

private:
    Routine present();
    Routine runEffectGainStar();
    Routine runEffectFillCompletionProgress();
    void showCount(int points, float percent);
    void runEffectStarFlying();
    void announceRecord(Object banner);

    RunOutcome run_;
    bool leaving_ = false;
};

}  // namespace vrillo
