#pragma once

#include <memory>

#include "core/dialogs/back_press_handler.h"
#include "core/events/event_manager.h"
#include "engine/scene/component.h"
#include "gameplay/course/course.h"
#include "gameplay/course/course_rules.h"
#include "gameplay/run/run_progress.h"
#include "music/catalogue/song_data.h"

namespace vrillo {

class CanvasManager;
class ComboDirector;
class CourseSpawner;
class EndlessTracks;
class InputTouch;
class Judge;
class MusicCue;
class Player;
class RunEnd;
class RunResume;
class TutorialSchedule;
class View;
struct Material;

/// The director of one run, and its face to the screens. The work is done by the collaborators on its object.
class GameManager : public Component,
                    public RunProgress,
                    public CourseTuning,
                    public BackPressListener,
                    public EventListener<GameEvent>,
                    public EventListener<CollectingItemEvent> {
public:
    static constexpr int MODE_NOMAL = 0;
    static constexpr int MODE_ENDLESS = 1;
    static constexpr int MODE_CHALLENGE = 2;
    /// In world units a second.
    static constexpr float DEFAULT_GAME_SPEED = 5;
    static constexpr float DEFAUL_GAME_SPEED_ENDLESS_MODE = 4;
    static constexpr float BG_CUBE_DEFAULT_SPEED = 2;

    // Set these before loading a run scene. Without a song the run is endless.
    static SongRef& songData();
    static int& gameMode();
    /// The run only tries out the ball `testBallID`, and returns to the shop.
    static bool& testBall();
    static int& testBallID();

    static bool isEndlessRun();
    static bool& isPlaying();
    static float& gameSpeed();
    static float& bgCubeSpeed();
    static Signal<>& OnGameStarted();
    static Signal<>& OnGameEnded();

    // Wired by the scene
    Handle<Player> player;
    Handle<InputTouch> inputTouch;
    Handle<CanvasManager> canvasManager;
    Handle<ComboDirector> comboDirector;
    /// The camera's rig, which rises out of the scene when the run ends.
    Object mainCam;
    /// What draws the run's menu layer. A screen on top may disable it; a continue or a restart enables it again.
    Handle<View> cameraMenu;
    /// The material of the background lines, which jumps recolour; may be empty.
    std::shared_ptr<Material> bgLineMat;
    int pJumpCount = 0;
    /// Starts five notes before the end, with two stars.
    bool testQuickPlay = false;

    /// The song goes on in faster laps after its end.
    bool enableEndlessMode = true;
    std::shared_ptr<const SongModel::Song> song;
    /// The track being played. An endless run has none for its first few frames.
    std::shared_ptr<const SongModel::Track> mainTrack;

    Course course{*this};
    Handle<CourseSpawner> spawner;
    Handle<Judge> judge;
    Handle<MusicCue> music;
    Handle<EndlessTracks> endlessTracks;
    Handle<TutorialSchedule> tutorial;

    /// The song that this run took when it was made; a screen opened over the run may hand over another.
    const SongRef& runSong() const { return songData_; }
    int getCompleteNotePercent() const;
    int getPercentToNextCheckPoint() const;
    float getElapsedTimeOfTheSongInSeconds() const;
    /// The song has been played through and the run has gone on into laps.
    bool isInEndlessLap() const;

    void startAppearanceEffect(Action onComplete = {});
    void startDisappearanceEffect(Action onComplete);
    /// Hands the run's result to the season and loads the challenge screen.
    void gobackToChallengeScene() const;
    void updatePlatformPosY() { course.updatePlatformPosY(); }
    /// Sets the spawner going and lets a tap start the run.
    void startRenderPlatforms();
    /// Clears the course and puts the ball back before the song; the next platform follows `lastPlatformNumber`.
    void returnToStart(int lastPlatformNumber);
    void fadeInPlayer();
    void updateGameSpeed();

    // For the HUD, the ball and the pick-ups
    void OnGameStart();
    void startGame();
    float timeToNextPlatform() const;
    void onGetItemDimond();
    void onGetCheckPointItem(int noteIndex);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;
    bool onBackPress() override { return false; }
    void OnEvent(const GameEvent& event) override;
    void OnEvent(const CollectingItemEvent& event) override;

private:
    void addCollaborators();
    bool loadSong();
    void sayWhatMusicIsMissing() const;
    Routine layOutRun();

    SongRef songData_;
    Handle<RunEnd> end_;
    Handle<RunResume> resume_;
    float cameraPosYIn_ = 0;
    /// Its song was built, so there is a run to play.
    bool playable_ = false;
};

}  // namespace vrillo
