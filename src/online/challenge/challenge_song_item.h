#pragma once

#include <cstdint>

#include "economy/songs/song_holder_general.h"

namespace vrillo {

class ChallengeScene;
class PillButton;
class Text;

/// One song of the season on screen: its score and, while the season is live, the button that starts its next play.
class ChallengeSongItem : public SongHolderGeneral {
public:
    static constexpr float LIVE_HEIGHT = 204;
    static constexpr float FINISHED_HEIGHT = 110;

    /// Fills the place with the row "Song1", "Song2" or "Song3" of a live season, or "Result1" and so on.
    static Handle<ChallengeSongItem> build(Object place, int number, bool isNewChallenge);

    void setSongData(SongRef song);
    void updateUI();
    void disableButtons() { showButton(ButtonState::None); }
    void enableButtons() { showButton(buttonState_); }

    void onClickButtonPlay() override { play(Payment::None); }
    void onClickButtonWatchAds();
    void onClickButtonReplayByDiamond();

private:
    enum class ButtonState : std::uint8_t { None, Play, Replay, Ads };
    enum class Payment : std::uint8_t { None, Diamonds };

    void buildProgress(Object card);
    void buildButtons(Object card);
    Handle<ChallengeScene> screen() const;
    void showButton(ButtonState shown) const;
    void play(Payment payment);
    void startRun(Payment payment);
    void offerDiamondStore() const;

    bool isNewChallenge_ = false;
    ButtonState buttonState_ = ButtonState::None;
    int diamondPrice_ = 0;

    Handle<Text> title_;
    Handle<Text> textScore_;
    // Only a row of a live season has these.
    Object openGroup_;
    Object closedGroup_;
    Handle<Text> textProgress_;
    Handle<Shape> progressBar_;
    Object buttonPlay_;
    Object buttonWatchAds_;
    Handle<PillButton> buttonReplay_;
};

}  // namespace vrillo
