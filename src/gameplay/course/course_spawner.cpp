/*
 * Runs the routine that keeps the course laid ahead of the ball, one platform per step. Each step
 * lays lead-ins first and then a platform per note, picks its lane, adds its mark, star or banner,
 * and returns it with a pace; the loop then flies it in, decorates it and waits while the
 * look-ahead is full. The note index, the lane and the course's platform count carry the progress
 * from step to step. Prepare the song and rewind before starting, because start goes on from
 * whatever these hold.
 */
#include "gameplay/course/course_spawner.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/items.h"
#include "gameplay/run/endless_tracks.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/judge.h"
#include "gameplay/run/music_cue.h"
#include "gameplay/run/run_rules.h"
#include "gameplay/tutorial/tutorial_schedule.h"

namespace vrillo {
namespace {

constexpr float SPAWN_PAUSE = 0.2F;
constexpr int LAST_LEAD_IN = 3;
constexpr float LEAD_IN_DISTANCE = 2;
constexpr float LAP_LEAD_IN_DISTANCE = 3;
/// The last platform goes on this far after the song.
constexpr float RUN_OUT_DISTANCE = 10;
constexpr float CROWDING_MARGIN = 0.8F;
constexpr float ENDLESS_CROWDING_MARGIN = 0.2F;
/// A star stands in the middle of its platform, but no further than this from its beginning.
constexpr float CHECKPOINT_INSET = 2;
constexpr int MIN_DISTANCE_HAS_DIAMOND = 10;
/// In percent.
constexpr float RATIO_DIAMOND = 2.5F;

}  // namespace

CourseSpawner::CourseSpawner(GameManager& run) : run_(run), course_(run.course) {}

void CourseSpawner::prepareSong(float fastThreshold) {
    // The same threshold sets the shortest platform and the fast notes, so lane runs and rapid
    // platforms go by one measure.
    course_.minPlatformLength = timeToDistance(fastThreshold);
    fastNotes_ = findEMPlatforms(run_.mainTrack->notes, fastThreshold);
}

void CourseSpawner::rewind(int noteIndex, int lastDiamondPlatform) {
    // The next step increments the index before using it, so it has to stand one before the wanted
    // note.
    renderedNoteIndex = noteIndex - 1;
    lastIndexHasDiamond_ = lastDiamondPlatform;
    positionCube_ = 0;
    laneWalk_ = {};
}

void CourseSpawner::start() {
    stop();
    // After the last note of a song without laps there is nothing left to lay, and a new routine
    // would ask for a note beyond the end.
    const bool songIsLaid = !GameManager::isEndlessRun() && renderedNoteIndex + 1 >= std::ssize(run_.mainTrack->notes);
    if (!songIsLaid) startRoutine(CoroutSpawnCube());
}

Routine CourseSpawner::CoroutSpawnCube() {
    for (;;) {
        const Step step = GameManager::isEndlessRun() ? CoroutSpawnCubeEndlessMode() : CoroutSpawnCubeNomalMode();
        // The step has already placed the platform and its mark, which the fly-in relies on: it
        // returns to that place and then activates that mark.
        if (step.platform) step.platform->flyFoward();
        if (step.pace == Pace::Pause) co_await seconds(SPAWN_PAUSE);
        decorate(step);
        if (step.pace == Pace::Finished) co_return;
        while (course_.isLookAheadFull()) co_await seconds(SPAWN_PAUSE);
    }
}

CourseSpawner::Step CourseSpawner::CoroutSpawnCubeNomalMode() {
    const float firstNoteTime = run_.mainTrack->notes.front().time;
    if (course_.spawnCount < LAST_LEAD_IN) {
        const auto platform = spawnLeadIn(run_.endlessLap > 0 ? LAP_LEAD_IN_DISTANCE : LEAD_IN_DISTANCE);
        // spawnCount has gone up by now, so this is platform 3. With a first note at time 0, the
        // music's zero point is its end, where the first note platform begins.
        if (course_.spawnCount == LAST_LEAD_IN && firstNoteTime <= 0) markTimeZero(platform, course_.endOfLastPlatform);
        return {platform, Pace::AtOnce};
    }
    if (course_.spawnCount == LAST_LEAD_IN && firstNoteTime > 0) {
        logInfo("first note start time > 0: {}", firstNoteTime);
        // Taken before the extra lead-in is laid: that platform spans the time from zero to the
        // first note, so zero lies at its beginning and not at its end.
        const float timeZero = course_.endOfLastPlatform;
        const auto platform = spawnLeadIn(timeToDistance(firstNoteTime));
        logInfo("distanceAtTimeZero = {}", timeZero);
        markTimeZero(platform, timeZero);
        return {platform, Pace::AtOnce};
    }
    return spawnNotePlatform();
}

Course::Platform CourseSpawner::spawnLeadIn(float distance) {
    const auto platform = course_.spawnLeadIn(distance, positionCube_);
    platform->removePerfectPoint();
    return platform;
}

void CourseSpawner::markTimeZero(Course::Platform platform, float distanceToStart) {
    run_.music->playFirstBackgroundNotes(distanceToStart);
    course_.createComboHolder(platform, renderedNoteIndex + 1);
    run_.tutorial->begin();
}

// The platform spans the time from its own note to the next, and is filed under the next one, from
// whose mark the ball leaves it. The last has no next note: it lasts for the rest of the song, but
// at least 1 second, plus the run-out. With a duration of 120 and a last note at 119.5, that is 1
// second and 10 units.
CourseSpawner::Step CourseSpawner::spawnNotePlatform() {
    const auto& notes = run_.mainTrack->notes;
    const int note = ++renderedNoteIndex;
    const bool last = note + 1 >= std::ssize(notes);
    const float start = notes.at(note).time;
    const float distance = last ? timeToDistance(std::max(1.0F, run_.song->duration - start)) + RUN_OUT_DISTANCE
                                : timeToDistance(notes[note + 1].time - start);

    const auto platform = course_.SpawnPlatform(distance, note + 1);
    changeLane(platform, laneWalk_.step(std::ranges::binary_search(fastNotes_, note)), CROWDING_MARGIN);
    // The offset counts from the platform's middle. A length of 10 gives -3, which is 2 from the
    // beginning; a length of 3 gives 0, the middle.
    addCheckPoint(platform, note, std::min(0.0F, CHECKPOINT_INSET - platform->length() / 2));
    if (!last) {
        course_.createComboHolder(platform, note + 1);
        return {platform};
    }

    // A reused platform may still have a mark, and no jump is due from this one.
    platform->removePerfectPoint();
    course_.createCompletionPoint(platform);
    logInfo("createCompletionPoint ");
    logInfo("No more platforms to render");
    if (!run_.enableEndlessMode) return {platform, Pace::Finished};
    // Must follow the banner, which reads the lap that is ending.
    beginNextLap();
    return {platform};
}

// Only the counters start over. The lane and the chain's end stay, so the new lead-ins carry
// straight on from the last platform.
void CourseSpawner::beginNextLap() {
    course_.spawnCount = 0;
    renderedNoteIndex = -1;
    lastIndexHasDiamond_ = 0;
    run_.currentSpeedPercent = lapSpeedPercent(++run_.endlessLap);
}

CourseSpawner::Step CourseSpawner::CoroutSpawnCubeEndlessMode() {
    if (course_.spawnCount <= LAST_LEAD_IN) {
        const auto platform = spawnLeadIn(LEAD_IN_DISTANCE);
        // The first jump is due from the last lead-in, so that one shows where.
        if (course_.spawnCount > LAST_LEAD_IN) {
            course_.createComboHolder(platform, 0);
            run_.music->playWithoutMusic();
        }
        return {platform, Pace::AtOnce};
    }
    // Without a track the step is empty, and the loop comes back to ask again.
    if (!run_.mainTrack) return {};

    const int note = ++renderedNoteIndex;
    const EndlessTracks::Stretch stretch = run_.endlessTracks->layNote(note);
    // Reset before the mark is made, so that the mark belongs to note 0 of the following track.
    if (stretch.endsTrack) renderedNoteIndex = -1;
    const auto platform = course_.SpawnPlatform(stretch.distance, note);
    changeLane(platform, randomSide(), ENDLESS_CROWDING_MARGIN);
    course_.createComboHolder(platform, renderedNoteIndex + 1);
    return {platform};
}

void CourseSpawner::changeLane(Course::Platform platform, int side, float crowdingMargin) {
    // The platform two before occupies a single lane, so the other side is clear of it and needs
    // no second check. From lane 2 with side +1, a crowded lane 3 leads to lane 1.
    if (course_.isCrowded(platform, positionCube_ + side, crowdingMargin)) side = -side;
    positionCube_ += side;
    course_.setPlatformPositionByVrilloMode(platform, positionCube_, side);
}

// Stars appear in the first pass only, and one that has been collected is not laid again after a
// continue.
void CourseSpawner::addCheckPoint(Course::Platform platform, int noteIndex, float offsetZ) const {
    if (run_.endlessLap > 0 || !isCheckPoint(noteIndex) || run_.judge->hasCollected(noteIndex)) return;
    sibling<ItemManager>()->addNewItemCheckPoint(platform->object(), noteIndex, offsetZ);
}

void CourseSpawner::decorate(const Step& step) {
    if (step.platform && !isCheckPoint(renderedNoteIndex) && needAddItemDiamond(course_.spawnCount)) {
        sibling<ItemManager>()->addNewItemDiamond(step.platform->object());
    }
    // The ball stays out of sight until there is enough course ahead, or until a short song is
    // laid to its end. This happens once.
    if (!playerVisibled_ && (course_.isLookAheadFull() || step.pace == Pace::Finished)) {
        playerVisibled_ = true;
        run_.fadeInPlayer();
    }
}

// The index moves only when a diamond is placed: after one on platform 15, the next can come on 25
// at the earliest. The draw is a whole number, so 0, 1 and 2 pass.
bool CourseSpawner::needAddItemDiamond(int platformNumber) {
    if (platformNumber < lastIndexHasDiamond_ + MIN_DISTANCE_HAS_DIAMOND) return false;
    if (static_cast<float>(Random::range(0, 100)) > RATIO_DIAMOND) return false;
    lastIndexHasDiamond_ = platformNumber;
    return true;
}

bool CourseSpawner::isCheckPoint(int noteIndex) const {
    return GameManager::gameMode() == GameManager::MODE_NOMAL &&
           std::ranges::count(run_.mainTrack->checkPoints, noteIndex) > 0;
}

}  // namespace vrillo
