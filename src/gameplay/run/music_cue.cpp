/*
 * Ties the sound and the automatic taps to the ball's place on the run axis. Each start launches a
 * routine that waits frame by frame until the ball reaches its place, so several may be pending at
 * once. stop() ends them all before it silences the sound; a pending start would otherwise play
 * the song in the next run.
 */
#include "gameplay/run/music_cue.h"

#include "core/app/game_system.h"
#include "core/sound/music_latency.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {

MusicCue::MusicCue(GameManager& run) : run_(run), musicLatency_(MusicLatency::current()) {}

void MusicCue::playFirstBackgroundNotes(float distanceToStart) {
    logInfo("playFirstBgNotes: distance = {}", distanceToStart);
    startRoutine(startMusic(distanceToStart));
    if (GameSystem::instance()->isAutoplay) startRoutine(autoplay(distanceToStart));
}

void MusicCue::playWithoutMusic() {
    if (GameSystem::instance()->isAutoplay) startRoutine(autoplayOnMarks());
}

void MusicCue::resumeWithBall(float timeZero) {
    startRoutine(startMusic(timeZero));
}

void MusicCue::stop() {
    stopAllRoutines();
    const auto sound = SoundManager::instance();
    sound->stopMp3();
    sound->resetVelocity();
    sound->setMusicSpeed(1);
}

Routine MusicCue::startMusic(float timeZero) {
    // With a latency of 0.3 s and a speed of 5 the lead is 0.5 + 0.2 * 5 = 1.5 units. A ball 10
    // units past time zero is then at (10 + 1.5) / 5 = 2.3 s of the song. The value is worked out
    // afresh on each call, as the ball may move between the wait and the seek.
    const auto songTime = [this, timeZero] {
        return (run_.player->z() - timeZero + musicLeadDistance(musicLatency_, GameManager::gameSpeed())) /
               COURSE_SCALE;
    };
    while (!GameManager::isPlaying() || songTime() < 0) co_await nextFrame();

    logInfo("playMp3 song: offsetTime = {}", run_.runSong()->offsetTime);
    const auto sound = SoundManager::instance();
    sound->seekTo(songTime());
    sound->setMusicSpeed(GameManager::gameSpeed() / GameManager::DEFAULT_GAME_SPEED);
    sound->resetVelocity();
    sound->playMp3();
}

Routine MusicCue::autoplay(float timeZero) {
    // It taps at the song's own tempo, so a faster lap ends the run.
    const float zeroMark = timeZero - run_.course.distanceOverAnimation / 2;
    while (run_.player->z() < zeroMark) co_await nextFrame();
    // The frame that ends the wait finds the ball a little past the mark, so the clock is set back
    // by that overshoot: 0.1 units at speed 5 is 0.02 s.
    const double start = Time::unscaledNow() - (run_.player->z() - zeroMark) / GameManager::gameSpeed();
    for (const SongModel::Note& note : run_.mainTrack->notes) {
        while (Time::unscaledNow() - start < note.time) co_await nextFrame();
        run_.player->MoveLeft();
    }
}

Routine MusicCue::autoplayOnMarks() {
    // Endless tracks are not laid at the times of their notes, so it taps on the mark of each platform.
    int tappedOn = 0;
    for (;;) {
        // Waiting comes first, so that each `continue` below still gives up the frame.
        co_await nextFrame();
        const Course& course = run_.course;
        const auto platform = course.find(course.platformRollingOn);
        if (!platform || !platform->perfectPoint || platform->number == tappedOn) continue;
        if (run_.player->z() < platform->perfectPoint->object()->worldPosition().z) continue;
        tappedOn = platform->number;
        run_.player->MoveLeft();
    }
}

}  // namespace vrillo
