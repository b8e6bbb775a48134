#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/dialogs/back_press_handler.h"
#include "core/events/event_manager.h"
#include "online/challenge/season_standing.h"

namespace vrillo {

class ChallengeRewardUI;
class ChallengeSongItem;
class RewardClaimUI;
class StartupAnimController;
class Text;

/// The screen of the season in `ChallengeHelper::challengeData()`: a live one to play, or a finished one to claim.
class ChallengeScene : public Component,
                       public BackPressListener,
                       public EventListener<ChallengeEndingEvent>,
                       public EventListener<GameEvent> {
public:
    using SongRows = std::array<Handle<ChallengeSongItem>, 3>;

    /// What both views show, and what stands in for it when there is no season.
    std::array<Object, 2> seasonGroups;
    Object noSeasonNotice;
    Handle<Text> textSeason;
    Handle<Text> remainingLabel;
    /// Carries the countdown.
    Handle<Text> remainingValue;
    Handle<Text> textRank;
    Handle<Text> textTotalScores;
    SongRows itemSongUnfinished;
    SongRows itemSongFinished;
    Handle<ChallengeRewardUI> challengeRewardUI;
    Handle<RewardClaimUI> rewardClaimUI;
    Handle<StartupAnimController> startupAnimController;
    Object touchBlocker;
    Object diamondIcon;

    /// The play that waits for a sign-in.
    Action callbackOnLoggedIn;
    int rewardIndex = SeasonStanding::NO_TIER;

    void updateUI();
    void startAppearanceEffect();
    /// Makes way for a screen on top, which brings this one back with `startAppearanceEffect`.
    void startDisappearanceEffect(Action onComplete);
    /// Disappears for good.
    void leave(Action onComplete);
    /// It has disappeared, or is about to.
    bool isAway() const { return state_ == State::Covered || state_ == State::Leaving; }
    /// Flies a diamond from the counter to the target. The screen takes no taps meanwhile.
    void showPayment(Object target, Action onArrival);

    void onClickButtonBack();
    void onClickButtonLeaderboard();
    static void onClickButtonBuyMoreDiamond();
    void showGiftboxDetails(int index);
    void onClickButtonClaim();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    bool onBackPress() override;
    void OnEvent(const ChallengeEndingEvent& event) override;
    void OnEvent(const GameEvent& event) override;

private:
    enum class State : std::uint8_t { Animating, Ready, Covered, Leaving };
    using Answer = std::optional<Parse::ChallengeData>;

    void setState(State state);
    void showView(const Answer& season);
    void updateStanding();
    void updateUINewChallenge();
    void updateUIOldChallenge();
    void calculateRewardIndex();
    void hintAtRewards();
    void onSeasonEnded();
    void onLoggedIn();
    void onSignedInSeason(Parse::ChallengeData season);
    void onClaimAnswered(const Answer& season);
    /// The loading indicator, which blocks every tap.
    void startWaiting(const std::optional<std::string>& message);
    void stopWaiting();

    State state_ = State::Animating;
    bool isWaiting_ = false;
};

void buildChallengeScene(Object root);

}  // namespace vrillo
