#pragma once

#include "core/events/event_manager.h"
#include "engine/scene/component.h"
#include "music/notes/song_model.h"

namespace vrillo {

class CanvasGroup;
class GameManager;
class Player;
class SeedFlights;
class SongProgressBar;
class Text;

/// The run's HUD: it keeps the score, and its first tap starts the run.
class CanvasManager : public Component, public EventListener<ComboGainEvent>, public EventListener<GameEvent> {
public:
    Handle<Text> score;
    /// The tap-to-start menu.
    Handle<CanvasGroup> menu;
    Handle<Text> songTitle;
    /// The diamond counter, with a child "Icon".
    Object diamond;
    Handle<SongProgressBar> checkPointProgress;
    Object comboGroup;
    Handle<SeedFlights> seeds;
    Handle<GameManager> gameManager;
    Handle<Player> player;

    /// The run's score.
    int m_point = 0;
    /// The score with which the laps began.
    int startingEndlessScore = 0;
    bool isReadyToTap = false;

    /// Notes where the groups belong, and puts them off the screen.
    void setAppearanceValues();
    void moveIn();
    void moveOut();
    void hideOnEndlessMode();

    void readyToTap();
    void startFadeInMenu();

    void showScore();
    void hideScore();
    /// The points of one jump: one, and one more for each perfect jump of the streak.
    void Add1Point();
    void setPoint(int point);

    void initProgressBar(const SongModel::Track& track);
    void setValueToProgressBar(float percent);
    void resetProgressStar();
    void hideCheckpointStar();

    void setSeedColor(Color color);
    void createProgressSeed(float percent);
    void createPointSeed();
    /// From 1 to 3.
    void createCheckPointSeed(int checkpoint);
    void createDiamondSeed();

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void OnEvent(const ComboGainEvent& event) override;
    void OnEvent(const GameEvent& event) override;

private:
    /// A group of the HUD, and its local x on and off the screen.
    struct Slide {
        Object group;
        float in = 0;
        float out = 0;
    };

    void OnTouch();
    void fadeOutMenu();
    void setDisappeared();
    Tween slide(Object group, float x);

    Slide progressSlide_;
    Slide diamondSlide_;
    Slide comboSlide_;
    bool hasProgressBar_ = true;
    /// The menu has been faded out for a run that is under way.
    bool fading_ = false;
    bool isSeedInitialized_ = false;
};

}  // namespace vrillo
