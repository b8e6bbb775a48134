/*
 * Judges each take-off and landing by looking for the platform under the ball, and books the
 * pick-ups. A take-off in a song leads from the platform to its note, from the note to its mark,
 * and from the mark to a perfect or a missed jump, which drives the combo. An endless run reads
 * the mark from the platform itself and moves its track along. The results are kept in the run,
 * where the HUD and the other components find them; only the list of collected checkpoints and the
 * line colours stay here.
 */
#include "gameplay/run/judge.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/platform/trace.h"
#include "engine/render/material.h"
#include "gameplay/ball/ground_ray.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/endless_check_point.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/hud/combo_director.h"
#include "gameplay/run/endless_tracks.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_rules.h"
#include "gameplay/tutorial/tutorial_schedule.h"

namespace vrillo {
namespace {

constexpr int JUMPS_BEFORE_RECOLOURING = 6;
constexpr int MUSIC_FADE_SECONDS = 1;
constexpr float BANNER_LINGER_SECONDS = 1;
constexpr Color LAP_SEED_COLOR = Color::hex(0xFFEB04);

}  // namespace

Judge::Judge(GameManager& run) : run_(run) {}

Handle<AnimationCube> Judge::platformUnderBall(Part accepted) const {
    for (const RayHit& hit : Physics::raycastAll(groundRay(run_.player->object()))) {
        const std::string& name = hit.object->name();
        // A ray may pass through several things, so hits with other names are skipped. Only
        // "Cube0" counts as the body, and the platform's component sits on its parent.
        if (name == "Cube0" || (accepted == Part::BodyOrHead && name == "Cube1")) {
            return hit.object->parent()->get<AnimationCube>();
        }
    }
    return {};
}

void Judge::onPlayerJump(int direction) {
    // Both judgements return whether the take-off was perfect; a jump with no platform below
    // counts as not perfect and leaves the combo as it was.
    Trace::jump(GameManager::isEndlessRun() ? judgeEndlessTakeOff() : judgeSongTakeOff(direction));
}

bool Judge::judgeSongTakeOff(int direction) {
    if (run_.pJumpCount >= JUMPS_BEFORE_RECOLOURING) recolourBackgroundLines();
    const auto platform = platformUnderBall(Part::Body);
    if (!platform) return false;

    const Course& course = run_.course;
    const auto data = course.platformNoteMapping.find(platform->number);
    // A platform without an entry counts as note 0.
    run_.comingNoteIndex = data == course.platformNoteMapping.end() ? 0 : data->second.noteIndex;
    // With all the stars won and the song in laps, the seed no longer goes to the progress bar.
    if (run_.endlessLap > 0 && run_.checkpoint == CHECKPOINT_COUNT) {
        run_.canvasManager->createPointSeed();
    } else {
        run_.canvasManager->createProgressSeed(progressOfNote(*run_.mainTrack, run_.comingNoteIndex));
    }

    // The lookup uses the note index set above, so that must come first. A note without a mark can
    // never be perfect.
    const auto mark = course.comboPositionMapping.find(run_.comingNoteIndex);
    const bool perfect = mark != course.comboPositionMapping.end() && isPerfectTakeOff(run_.player->z(), mark->second);
    countCombo(perfect);
    platform->onJumpOut(run_.player->object(), perfect);
    EventManager::TriggerEvent(PlayerJumpingEvent{direction, perfect});
    return perfect;
}

bool Judge::judgeEndlessTakeOff() {
    recolourBackgroundLines();
    // Counted before the platform is looked for, so a jump that finds none still uses up a note.
    run_.endlessTracks->countJump();
    const auto platform = platformUnderBall(Part::BodyOrHead);
    if (!platform) return false;
    const auto mark = platform->perfectPoint;
    const bool perfect = mark && isPerfectTakeOff(run_.player->z(), mark->object()->worldPosition().z);
    countCombo(perfect);
    return perfect;
}

void Judge::countCombo(bool perfect) {
    // After a miss the index is 0. The next perfect take-off makes it 1 and shows 2, and the one
    // after that shows 3.
    run_.comboSoundIndex = perfect ? run_.comboSoundIndex + 1 : 0;
    if (perfect) run_.comboDirector->fadeInComboGain(run_.comboSoundIndex + 1);
    run_.comboDirector->fillProgress(run_.comboSoundIndex);
    const int level = comboLevelOf(run_.comboSoundIndex);
    // The sound, the event and the cube speed follow only a change of level, not each jump within
    // one.
    if (level != run_.comboLevel) onComboChange(level);
}

void Judge::onComboChange(int combo) {
    run_.comboLevel = combo;
    // A fall back to level 0 is still announced by the event but makes no sound.
    if (combo > 0) SoundManager::instance()->playClip(Sound::Combo);
    EventManager::TriggerEvent(ComboGainEvent{combo});
    // Level 0 gives a speed of 2 and level 2 gives (2 + 1) * 2 = 6.
    GameManager::bgCubeSpeed() = static_cast<float>(combo + 1) * GameManager::BG_CUBE_DEFAULT_SPEED;
    run_.maxComboLevelReached = std::max(run_.maxComboLevelReached, combo);
}

void Judge::recolourBackgroundLines() {
    if (!run_.bgLineMat) {
        ++run_.pJumpCount;
        return;
    }
    // Each channel takes its own value, and the alpha stays at 1.
    run_.bgLineMat->color = {lineColours_.value(), lineColours_.value(), lineColours_.value(), 1};
    run_.pJumpCount = 1;
}

bool Judge::onPlayerJumpDone() {
    const auto platform = platformUnderBall(Part::BodyOrHead);
    // False tells the ball that nothing is below it, and the course and the tutorial then stay on
    // the last platform.
    if (!platform) return false;
    platform->onJumpIn(run_.player->object());
    if (platform->completionPoint) platform->completionPoint->show();
    run_.course.findPlatformRollingOn(platform->number);
    run_.tutorial->onLanding(platform->number);
    return true;
}

void Judge::onGetItemDimond() {
    SoundManager::instance()->playClip(Sound::Diamond);
    run_.canvasManager->createDiamondSeed();
    ++run_.numCollectedDiamonds;
}

bool Judge::hasCollected(int noteIndex) const {
    return std::ranges::count(collected_, noteIndex) > 0;
}

void Judge::onGetCheckPointItem(int noteIndex) {
    // The same checkpoint may be reported again and must not give a second star. Nothing more is
    // counted after the last one.
    if (hasCollected(noteIndex) || run_.checkpoint == CHECKPOINT_COUNT) return;
    collected_.push_back(noteIndex);
    run_.checkpointNoteIndex = noteIndex;
    // Saved together with the note, so that the two describe the same moment.
    run_.checkpointScore = run_.canvasManager->m_point;
    // The star is counted inside this call's argument, so the line cannot be removed as mere
    // logging. The seed and the test for the last star below need the new count.
    logInfo("get checkpoint: {}", ++run_.checkpoint);
    SoundManager::instance()->playClip(Sound::Checkpoint);
    run_.canvasManager->createCheckPointSeed(run_.checkpoint);
    // Without laps the last star closes the song: the ball takes no more touches and the music
    // fades out over a second.
    if (run_.checkpoint == CHECKPOINT_COUNT && !run_.enableEndlessMode) {
        run_.player->lockTouch();
        SoundManager::instance()->fadeOutMusic(MUSIC_FADE_SECONDS);
    }
}

void Judge::onFinishReached(Object banner) {
    if (!run_.enableEndlessMode) {
        // `GameManager` receives this event and ends the run, so nothing below may happen in a run
        // without laps.
        EventManager::TriggerEvent(GameEvent{GameEvent::EVENT_GAMECOMPLETE});
        return;
    }
    // The banner is captured by value because the delay ends after this call has returned.
    Tweener(banner).delay(BANNER_LINGER_SECONDS, [banner] { banner->setActive(false); });
    SoundManager::instance()->playClip(Sound::Lap);
    SoundManager::instance()->fadeOutMusic(MUSIC_FADE_SECONDS);
    run_.updateGameSpeed();
    // Taken in lap 1 only, so later laps do not overwrite the score at which the laps began.
    if (run_.endlessLap == 1) run_.canvasManager->startingEndlessScore = run_.canvasManager->m_point;
    run_.canvasManager->setSeedColor(LAP_SEED_COLOR);
    run_.isCompletionPointCollected = true;
}

}  // namespace vrillo
