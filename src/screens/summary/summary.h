#pragma once

#include <cstdint>

#include "core/dialogs/back_press_handler.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "music/catalogue/song_data.h"
#include "screens/summary/summary_rules.h"

namespace vrillo {

class CanvasGroup;
class GameManager;
class ResultsFace;
class ReviveOffer;
class SummaryFrame;

void buildSummaryScene(Object root);

/// The screen over a run that has ended: the offer of a continue, then the results, and the ways out of both.
class Summary : public Component, public BackPressListener {
public:
    enum class UIState : std::uint8_t { STATE1, STATE2, START };

    /// Holds all that is seen.
    Handle<CanvasGroup> root;
    Handle<SummaryFrame> frame;
    Handle<ReviveOffer> offer;
    Handle<ResultsFace> results;

    /// `STATE1` is the offer and `STATE2` the results.
    UIState currentState() const { return currentState_; }

    void onRestartClick();
    void onClickButtonHome();
    void onClickButtonShare();
    void onClickButtonLeaderboard();
    void onClickBuyMoreDiamond();

    void onCreate() override;
    void onEnable() override { BackPressHandler::addListener(this); }
    void onStart() override;
    void onDisable() override { BackPressHandler::removeListener(this); }
    bool onBackPress() override { return false; }

private:
    void showFirstState(bool forAdvert);
    void hideFirstState();
    void showSecondState();
    void continuePlay();
    void restartGame();
    void handRunBack(bool isRestart);
    void onGoOut(Action action);

    Handle<GameManager> gameManager_;
    SongRef songData_;
    RunOutcome run_;
    int friendRank_ = 1;
    UIState currentState_ = UIState::START;
    /// It is leaving, or an action is under way: its buttons do nothing.
    bool busy_ = false;
};

}  // namespace vrillo
