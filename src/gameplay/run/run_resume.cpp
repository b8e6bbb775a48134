/*
 * Puts an ended run back into a state from which it can start. prepare() clears what the old run
 * left, and then one of three paths follows. A normal continue lays a single restart platform and
 * lines up the note, the music, the spawner and the ball with it. A continue in the laps and a
 * restart both go back to the start of the course through awaitFreshStart(). They differ in what
 * they keep: a restart wipes the whole RunProgress.
 */
#include "gameplay/run/run_resume.h"

#include <algorithm>

#include "core/app/game_system.h"
#include "core/settings/remote_config.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "engine/render/view.h"
#include "gameplay/ball/input_touch.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/course_spawner.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/run/endless_tracks.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/judge.h"
#include "gameplay/run/music_cue.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {
namespace {

// It must be longer than the run-up of 5 * 2 + 0.3 = 10.3 units, or the ball would stand off the
// platform. At 12 there are 1.7 units behind it.
constexpr float FIRST_PLATFORM_LENGTH_ON_RESTART = 12;
/// The ball stands this far before the end of the restart platform: two seconds of running and a little more.
constexpr float RUN_UP_DISTANCE = timeToDistance(2) + 0.3F;
/// Seconds from a continue until a tap may start it.
constexpr float RESUME_DELAY = 1.1F;
/// A continue that leaves a lap numbers its platforms from here, well past the lead-in.
constexpr int PLATFORM_NUMBER_AFTER_LAP = 10;

}  // namespace

RunResume::RunResume(GameManager& run) : run_(run) {}

void RunResume::prepare() {
    // This also drops the delayed call of an earlier continue, which would set
    // isWaitingForContinueGame again after it is cleared here.
    tween().killAll();
    isWaitingForContinueGame = false;
    GameSystem::currentScene() = "Ingame";
    run_.cameraMenu->setEnabled(true);
    run_.player->freePlay = true;
    run_.comboSoundIndex = 0;
    DiamondUIDirector::updateAllObjects();
}

void RunResume::onContinue() {
    prepare();
    // Noted before either path below, since both may set the score back.
    run_.lastScore = std::max(run_.lastScore, run_.canvasManager->m_point);
    if (run_.isInEndlessLap()) {
        continueEndlessMode();
    } else {
        onContinueNormalMode();
    }
}

void RunResume::onContinueNormalMode() {
    if (run_.endlessLap > 0) run_.course.spawnCount = PLATFORM_NUMBER_AFTER_LAP;
    run_.endlessLap = 0;
    run_.currentSpeedPercent = 1;
    run_.updateGameSpeed();

    const bool fromCheckpoint =
        GameManager::gameMode() != GameManager::MODE_CHALLENGE && RemoteConfig::getInstance().getConfigReviveAnywhere();
    const int note = noteToResume(fromCheckpoint);
    // The note before counts as the last one jumped from. After a checkpoint at note 40 the run
    // resumes at note 41, with 40 here.
    run_.comingNoteIndex = note - 1;
    layRestartPlatform(note);
    if (!GameManager::isEndlessRun()) {
        // The end of the restart platform stands for the note's time, so the platform has to be
        // laid first. With that end at 30 and a note at 12 s, time zero is at 30 - 5 * 12 = -30.
        run_.music->resumeWithBall(run_.course.endOfLastPlatform - timeToDistance(timeOfNote(*run_.mainTrack, note)));
    }
    // The spawner gets its new position before it starts, so that it goes on from the restart
    // platform.
    run_.spawner->rewind(note, note - 1);
    run_.spawner->start();

    CanvasManager& hud = *run_.canvasManager;
    hud.showScore();
    // The score goes back only together with the ball; a continue from the note of the fall keeps
    // it.
    if (fromCheckpoint) hud.setPoint(run_.checkpointScore);
    hud.setValueToProgressBar(progressOfNote(*run_.mainTrack, note));
    hud.readyToTap();
    tween().delay(RESUME_DELAY, [this] {
        run_.fadeInPlayer();
        run_.inputTouch->OnGameContinue();
        isWaitingForContinueGame = true;
    });
}

// A checkpoint sends the ball to the note after it, held to the last note: in a track of 100
// notes, a checkpoint at 99 gives 99 and not 100. Without a checkpoint it is the note of the
// platform last rolled on.
int RunResume::noteToResume(bool fromCheckpoint) {
    if (GameManager::isEndlessRun()) return run_.endlessTracks->rewindTo(run_.course.noteRollingOn);
    const int lastNote = static_cast<int>(run_.mainTrack->notes.size()) - 1;
    return fromCheckpoint ? std::min(run_.checkpointNoteIndex + 1, lastNote) : run_.course.noteRollingOn;
}

void RunResume::layRestartPlatform(int noteIndex) {
    Course& course = run_.course;
    course.deactivatePlatforms();
    const auto platform = course.SpawnPlatform(FIRST_PLATFORM_LENGTH_ON_RESTART, noteIndex);
    course.setPlatformPositionByVrilloMode(platform, 0, 0);
    course.createComboHolder(platform, noteIndex);
    platform->perfectPoint->activate();
    // No landing has set these two, so they are set by hand. A fall before the next landing then
    // finds the same note again.
    course.platformRollingOn = platform->number;
    course.noteRollingOn = noteIndex;
    course.beginHeadPieces(noteIndex);
    run_.player->placeAt(platform->farEnd() - RUN_UP_DISTANCE);
    // It stands in for the platform of the note before, and for a star that was missed there.
    run_.spawner->addCheckPoint(platform, noteIndex - 1, 0);
}

void RunResume::continueEndlessMode() {
    CanvasManager& hud = *run_.canvasManager;
    // A fall just before the banner has not noted the score with which the laps begin.
    if (!run_.isCompletionPointCollected) hud.startingEndlessScore = hud.m_point;
    hud.setPoint(hud.startingEndlessScore);
    ++run_.endlessModeContinueCount;
    run_.endlessLap = 1;
    // Lap 1 runs at 1 + 1 * 0.2 = 1.2 times the speed. updateGameSpeed() has to follow each change
    // of this factor.
    run_.currentSpeedPercent = lapSpeedPercent(1);
    run_.updateGameSpeed();
    awaitFreshStart(0);
}

void RunResume::onRestart() {
    prepare();
    // Only the RunProgress part of the manager is replaced, so its links to the other objects
    // stay. The judge keeps its list of collected checkpoints outside that part, which is why it
    // is cleared separately.
    static_cast<RunProgress&>(run_) = {};
    run_.judge->forgetCheckpoints();
    run_.updateGameSpeed();
    if (GameManager::isEndlessRun()) {
        // Set after updateGameSpeed(), so that the endless default is the speed that remains.
        GameManager::gameSpeed() = GameManager::DEFAUL_GAME_SPEED_ENDLESS_MODE;
        run_.endlessTracks->begin();
    }

    CanvasManager& hud = *run_.canvasManager;
    hud.resetProgressStar();
    hud.setSeedColor(WHITE);
    hud.setPoint(0);
    hud.setValueToProgressBar(0);
    awaitFreshStart(1);
}

// isWaitingForContinueGame stays false on this path, so the next start counts as a fresh one and
// not as a resumed one.
void RunResume::awaitFreshStart(int lastPlatformNumber) {
    run_.returnToStart(lastPlatformNumber);
    run_.startRenderPlatforms();
    run_.canvasManager->hideScore();
    run_.canvasManager->isReadyToTap = false;
    run_.fadeInPlayer();
}

}  // namespace vrillo
