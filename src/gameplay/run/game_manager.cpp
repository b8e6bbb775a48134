/*
 * Prepares a run, starts it and passes what happens in it to the components added to its own
 * object. Creation settles the song and mode, resets the speeds and loads the track; the start
 * hook then brings in the camera and lays the course one frame later. Song, mode and speeds live
 * in shared state that outlasts the scene, so creation and destruction must reset what belongs to
 * a single run. Jumps and pick-ups go on to the judge, and game events to the run's end or its
 * resumption.
 */
#include "gameplay/run/game_manager.h"

#include <exception>
#include <span>
#include <string>
#include <utility>

#include "core/app/game_system.h"
#include "core/app/upward.h"
#include "core/localisation/phrase.h"
#include "core/profile/diamond.h"
#include "core/settings/remote_config.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "gameplay/ball/input_touch.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/course_spawner.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/run/endless_tracks.h"
#include "gameplay/run/judge.h"
#include "gameplay/run/music_cue.h"
#include "gameplay/run/run_end.h"
#include "gameplay/run/run_resume.h"
#include "gameplay/run/run_rules.h"
#include "gameplay/tutorial/tutorial_schedule.h"

namespace vrillo {
namespace {

constexpr float CAMERA_RISE = 60;
constexpr float CAMERA_SECONDS = 0.35F;
constexpr int QUICK_PLAY_NOTES = 4;
constexpr const char* PREFS_FREE_CONTINUE = "unlimit_continue_for_free";

/// What outlives a run's scene.
struct RunStatics {
    SongRef songData;
    int gameMode = GameManager::MODE_NOMAL;
    bool testBall = false;
    int testBallID = 0;
    bool isPlaying = false;
    float gameSpeed = GameManager::DEFAULT_GAME_SPEED;
    float bgCubeSpeed = GameManager::BG_CUBE_DEFAULT_SPEED;
    Signal<> started;
    Signal<> ended;
};

void offerFreeContinueOnce() {
    // Only a value of 0 is replaced, so whatever else has been stored under this key since is left
    // alone.
    if (Prefs::getInt(PREFS_FREE_CONTINUE, 0) != 0) return;
    Prefs::setInt(PREFS_FREE_CONTINUE, 1);
    Prefs::save();
}

}  // namespace

SongRef& GameManager::songData() {
    // The accessors return references into one shared `RunStatics`, so an assignment through them
    // is seen by all callers and by the next run.
    return state<RunStatics>().songData;
}

int& GameManager::gameMode() {
    return state<RunStatics>().gameMode;
}

bool& GameManager::testBall() {
    return state<RunStatics>().testBall;
}

int& GameManager::testBallID() {
    return state<RunStatics>().testBallID;
}

bool& GameManager::isPlaying() {
    return state<RunStatics>().isPlaying;
}

float& GameManager::gameSpeed() {
    return state<RunStatics>().gameSpeed;
}

float& GameManager::bgCubeSpeed() {
    return state<RunStatics>().bgCubeSpeed;
}

Signal<>& GameManager::OnGameStarted() {
    return state<RunStatics>().started;
}

Signal<>& GameManager::OnGameEnded() {
    return state<RunStatics>().ended;
}

bool GameManager::isEndlessRun() {
    // Any value other than the two song modes counts as endless, so a newly added mode would take
    // the endless path unless it is named here.
    return gameMode() != MODE_NOMAL && gameMode() != MODE_CHALLENGE;
}

// Creation

void GameManager::onCreate() {
    GameSystem::currentScene() = "Ingame";
    if (Utils::isPlayInTheFirstTime()) Utils::setPlayedInTheFirstTime();
    if (!songData()) {
        songData() = std::make_shared<SongData>();
        songData()->file = SongData::END_LESS;
        gameMode() = MODE_ENDLESS;
    }
    // Taken after the fallback above, so it is never null. The mode must be settled by then too,
    // as the starting speed depends on it.
    songData_ = songData();
    isPlaying() = false;
    bgCubeSpeed() = BG_CUBE_DEFAULT_SPEED;
    gameSpeed() = isEndlessRun() ? DEFAUL_GAME_SPEED_ENDLESS_MODE : DEFAULT_GAME_SPEED;
    addCollaborators();
    // The height at rest, read before anything lifts the camera. Both camera effects reckon from
    // it.
    cameraPosYIn_ = mainCam->localPosition().y;
    canvasManager->setAppearanceValues();
    if (gameMode() == MODE_CHALLENGE) canvasManager->hideCheckpointStar();

    if (isEndlessRun()) {
        endlessTracks->begin();
    } else if (!loadSong()) {
        end_->reportBrokenSong();
        // `playable_` stays false, so `onStart` lays out no course and `startRenderPlatforms` does
        // nothing.
        return;
    }
    playable_ = true;
    offerFreeContinueOnce();

    player->onJump = [this](int direction) { judge->onPlayerJump(direction); };
    // The result tells the ball whether it has come down on a platform.
    player->dlg_onJumpDone = [this] { return judge->onPlayerJumpDone(); };
    // Seconds times units a second: the way covered during the ball's animation at the starting
    // speed, which must therefore be set first.
    course.distanceOverAnimation = player->animationTime * gameSpeed();

    const RemoteConfig& config = RemoteConfig::getInstance();
    headLength = config.getPlatformHeadExpansion();
    tailLength = config.getPlatformTailExpansion();
    enableEndlessMode = config.getConfigEnableEndlessMode();
}

void GameManager::addCollaborators() {
    // These handles have to be filled before `endlessTracks->begin()` or `loadSong()` is called,
    // since both work through them.
    spawner = object()->add<CourseSpawner>(*this);
    judge = object()->add<Judge>(*this);
    music = object()->add<MusicCue>(*this);
    endlessTracks = object()->add<EndlessTracks>(*this);
    tutorial = object()->add<TutorialSchedule>(*this);
    end_ = object()->add<RunEnd>(*this);
    resume_ = object()->add<RunResume>(*this);
}

bool GameManager::loadSong() {
    logInfo("Gen song track");
    try {
        song = std::make_shared<const SongModel::Song>(SongModel::Song::GenerateSongFromFile(*songData_));
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return false;
    }
    // Points at the track inside the song but shares ownership of the whole song, so the track
    // stays valid without a copy for as long as anyone holds it.
    mainTrack = {song, &song->mainTrack()};
    spawner->prepareSong(songData_->EMThreshold);
    canvasManager->initProgressBar(*mainTrack);
    // The check runs as the loader's callback because it compares the length of the music that was
    // loaded.
    SoundManager::instance()->loadSong(*songData_, false, 0, guarded(this, [this] { sayWhatMusicIsMissing(); }));
    return true;
}

/// The run goes on without the music that a damaged file lacks, but the player is told.
void GameManager::sayWhatMusicIsMissing() const {
    const double music = SoundManager::instance()->songSeconds();
    const auto& notes = mainTrack->notes;
    // With the last note at 120 seconds, music of 90 seconds is reported as cut short and music of
    // 0 as unreadable. A track without notes gives nothing to compare with.
    if (notes.empty() || music >= notes.back().time) return;
    const std::string message = tr(music == 0 ? "music_unreadable"_phrase : "music_cut_short"_phrase);
    Platform::call("showToast", std::span(&message, 1));
}

void GameManager::onEnable() {
    // Each listener added here needs its counterpart in `onDisable`, or a disabled run would go on
    // getting events.
    BackPressHandler::addListener(this);
    EventRegister::StartEventListener<GameEvent>(this);
    EventRegister::StartEventListener<CollectingItemEvent>(this);
}

void GameManager::onDisable() {
    BackPressHandler::removeListener(this);
    EventRegister::StopEventListener<GameEvent>(this);
    EventRegister::StopEventListener<CollectingItemEvent>(this);
}

void GameManager::onDestroy() {
    // The flag outlives the scene, so a run that is left halfway must clear it for the next
    // screen.
    isPlaying() = false;
}

// Starting

void GameManager::onStart() {
    if (playable_) {
        startRoutine(layOutRun());
    } else {
        // Without a run the camera stays 60 units up, where an appearance would have begun.
        mainCam->setLocalY(cameraPosYIn_ + CAMERA_RISE);
    }
}

Routine GameManager::layOutRun() {
    if (isEndlessRun()) canvasManager->hideOnEndlessMode();
    startAppearanceEffect();
    co_await nextFrame();

    if (!isEndlessRun()) {
        Upward::usage().countSongStart(songData_->songId);
        end_->startClock();
    }
    DiamondUIDirector::updateAllObjects();
    returnToStart(1);
    if (testQuickPlay && !isEndlessRun()) {
        checkpoint = 2;
        // Must follow `returnToStart`, which rewinds to note 0. A song of 200 notes starts at 196,
        // and one with fewer than four at 0.
        spawner->rewind(std::max(0, static_cast<int>(mainTrack->notes.size()) - QUICK_PLAY_NOTES), 0);
    }
    startRenderPlatforms();
    Upward::online().checkToFetchFriendLeaderboard(songData_->file);
}

void GameManager::returnToStart(int lastPlatformNumber) {
    // The ball goes back first, then the course is begun anew, and last the spawner is set to the
    // first note.
    player->placeAt(player->parentOriginalPos.z);
    course.begin(lastPlatformNumber);
    spawner->rewind(0, 0);
}

void GameManager::startRenderPlatforms() {
    // The tuning panel asks for this at any time, also while the summary covers a run that has ended.
    if (!playable_ || player->isGameOver) return;
    spawner->start();
    canvasManager->readyToTap();
    inputTouch->OnGameStarted();
}

void GameManager::fadeInPlayer() {
    canvasManager->startFadeInMenu();
}

void GameManager::OnGameStart() {
    Upward::adverts().showBannersAD();
    // Reading the flag also clears it, so the next start is an ordinary one unless another
    // continue sets it. A continue skips the `Diamond` reset below and starts the game only when
    // the ball has come down.
    if (std::exchange(resume_->isWaitingForContinueGame, false)) {
        player->moveDownOnContinue([this] { startGame(); });
        return;
    }
    Diamond::resetDiamondNeedContinue();
    player->moveDownOnStart();
}

void GameManager::startGame() {
    // Listeners run before the flag is set, so one that reads `isPlaying` here still finds the old
    // value.
    OnGameStarted()();
    isPlaying() = true;
}

void GameManager::startAppearanceEffect(Action onComplete) {
    // A disappearance still under way would pull the camera up against this descent.
    Tweens::killOn(mainCam);
    mainCam->setLocalY(cameraPosYIn_ + CAMERA_RISE);
    tween().moveY(mainCam, cameraPosYIn_, CAMERA_SECONDS).onComplete(std::move(onComplete));
    canvasManager->moveIn();
}

void GameManager::startDisappearanceEffect(Action onComplete) {
    // Unlike the appearance, this sets no starting height: the camera rises from wherever it is,
    // so an unfinished descent can be turned round without a jump.
    Tweens::killOn(mainCam);
    canvasManager->moveOut();
    tween()
        .moveY(mainCam, cameraPosYIn_ + CAMERA_RISE, CAMERA_SECONDS)
        .ease(Ease::InQuad)
        .onComplete(std::move(onComplete));
}

// Playing

void GameManager::updateGameSpeed() {
    // Despite its name the value is a factor: 1.2 gives 6 units a second. The ball gets the same
    // factor, so that its jumps keep step with the course.
    gameSpeed() = currentSpeedPercent * DEFAULT_GAME_SPEED;
    player->updateJumpingSpeed(currentSpeedPercent);
}

float GameManager::timeToNextPlatform() const {
    const auto next = course.find(course.platformRollingOn + 1);
    // At 5 units a second, a near end 10 units ahead gives 2 seconds. It is 0 when the next
    // platform has not been laid, and negative once the ball is past the near end.
    return next ? (next->nearEnd() - player->z()) / gameSpeed() : 0;
}

void GameManager::onGetItemDimond() {
    judge->onGetItemDimond();
}

void GameManager::onGetCheckPointItem(int noteIndex) {
    judge->onGetCheckPointItem(noteIndex);
}

void GameManager::OnEvent(const CollectingItemEvent& event) {
    if (event.itemType == CollectingItemEvent::TYPE_ITEM_COMPLETIONPOINT) judge->onFinishReached(event.gameObject);
}

void GameManager::OnEvent(const GameEvent& event) {
    // Completion and failure share the same ending and differ here only in the sound. Events with
    // other names are ignored.
    if (event.EventName == GameEvent::EVENT_GAMECOMPLETE) {
        SoundManager::instance()->playClip(Sound::Complete);
        end_->OnGameEnd();
    } else if (event.EventName == GameEvent::EVENT_GAMEOVER) {
        end_->OnGameEnd();
    } else if (event.EventName == GameEvent::EVENT_GAMECONTINUE) {
        resume_->onContinue();
    } else if (event.EventName == GameEvent::EVENT_GAMERESTART) {
        resume_->onRestart();
    }
}

// The result

bool GameManager::isInEndlessLap() const {
    // A normal run must also have all its stars, while a challenge needs only the lap.
    return endlessLap > 0 && (checkpoint == CHECKPOINT_COUNT || gameMode() == MODE_CHALLENGE);
}

int GameManager::getCompleteNotePercent() const {
    // The notes start over in a lap, so without this the percentage would drop back from 100.
    if (isInEndlessLap()) return 100;
    return comingNoteIndex > 0 && mainTrack ? percentOfNote(*mainTrack, comingNoteIndex, checkpoint) : 0;
}

int GameManager::getPercentToNextCheckPoint() const {
    // 0 is kept for having no checkpoint ahead, which includes an endless run whose track is not
    // read yet.
    if (!mainTrack || checkpoint >= std::ssize(mainTrack->checkPoints)) return 0;
    const int ahead =
        percentOfNote(*mainTrack, mainTrack->checkPoints[checkpoint], checkpoint) - getCompleteNotePercent();
    // With the checkpoint at 40 and 33 done the answer is 7. When both come to the same whole
    // percent it is 1, so as not to look like the 0 above.
    return ahead == 0 ? 1 : ahead;
}

float GameManager::getElapsedTimeOfTheSongInSeconds() const {
    return mainTrack ? timeOfNote(*mainTrack, comingNoteIndex) : 0;
}

void GameManager::gobackToChallengeScene() const {
    // The result is handed over before the load that takes this scene down.
    Upward::challenge().submitRun(songData_->songId, canvasManager->m_point, isCompletionPointCollected);
    Scenes::load(SceneHelper::SN_CHALLENGE);
}

}  // namespace vrillo
