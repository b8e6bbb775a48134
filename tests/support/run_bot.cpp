/*
 * Plays a run without a person: it opens the run scene, taps to start, and then queues a touch
 * whenever the ball comes closest to the mark of its next jump. A run has to be opened before
 * `start`. After that, `playUntil` calls `tapIfDue` from the game's wait loop, and `playJumps` and
 * `playForStars` build on it. The last tapped mark is remembered between frames, so that one mark
 * does not get two taps.
 */
#include "support/run_bot.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/app/game_system.h"
#include "core/settings/scene_helper.h"
#include "engine/base/files.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/hud/canvas_manager.h"

namespace vrillo {
namespace {

constexpr int FINGER = 7;
/// Long enough for the run's view to have left and the summary to have loaded.
constexpr double SUMMARY_SECONDS = 0.6;

// The builtin folder is tried first and its `library` folder second. A file already at the target
// is kept.
void copySongFile(const std::filesystem::path& target) {
    const auto builtin = builtinDir() / target.filename();
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(fileExists(builtin) ? builtin : builtinDir() / "library" / target.filename(), target,
                               std::filesystem::copy_options::skip_existing);
}

}  // namespace

SongRef RunBot::readySong(std::string_view songId) {
    if (SongData::songList().empty()) SongData::buildSongList(readTextFile(builtinDir() / "songconfig.txt").value());
    SongRef song = SongData::find(songId);
    if (!song) throw std::runtime_error(fmt::format("no song {}", songId));
    copySongFile(song->notePath().value());
    copySongFile(song->audioPath().value());
    return song;
}

void RunBot::openRun(SongRef song, int mode) {
    GameManager::songData() = std::move(song);
    GameManager::gameMode() = mode;
    const SceneLoad load = Scenes::load(GameSystem::runSceneName());
    game_.waitUntil([&load] { return load.done(); });
}

GameManager& RunBot::run() {
    // The handle is looked up again once it is empty, so the bot can go on to another run after
    // its scene has been replaced.
    if (!run_) run_ = findComponent<GameManager>();
    if (!run_) throw std::runtime_error("no run is loaded");
    return *run_;
}

void RunBot::start() {
    game_.waitUntil([] { return static_cast<bool>(findComponent<GameManager>()); });
    const auto menu = run().canvasManager->menu;
    game_.waitUntil([menu] { return menu->isRunning() && menu->alpha == 1; });
    // A mark left from an earlier run could lie beyond the first marks of this one, and `tapIfDue`
    // would pass over them.
    tappedMark_.reset();
    queueTap();
    game_.waitUntil([] { return GameManager::isPlaying(); });
}

std::optional<float> RunBot::nextMark() {
    const Course& course = run().course;
    const auto platform = course.find(course.platformRollingOn);
    if (!platform || !platform->perfectPoint) return std::nullopt;
    return platform->perfectPoint->object()->worldPosition().z;
}

void RunBot::queueTap() {
    const Vec2 spot = Screen::size() * Vec2(0.5F, 0.25F);
    InputQueue::touchDown(FINGER, spot);
    InputQueue::touchUp(FINGER, spot);
}

void RunBot::tapIfDue() {
    const auto mark = nextMark();
    // The mark just tapped may still be the next one for some frames, so anything less than 0.1
    // beyond it counts as done. After a tap for 20, a mark at 20.05 is skipped and one at 21 is
    // taken.
    if (!mark || (tappedMark_ && *mark < *tappedMark_ + 0.1F)) return;
    const float halfFrame = GameManager::gameSpeed() * Time::unscaledDelta() / 2;
    // Adding half a frame's travel picks the frame nearest to the mark. At speed 10 with frames of
    // 0.02 s the ball moves 0.2 a frame, so the tap is due from 0.1 before the mark. `lateness`
    // shifts that point.
    if (run().player->z() + halfFrame < *mark + lateness) return;
    tappedMark_ = mark;
    ++taps;
    queueTap();
}

void RunBot::playUntil(const std::function<bool()>& condition, double patience) {
    game_.waitUntil(
        [&] {
            // Tested first, so a condition met in the frame of the fall still counts as success,
            // and no further tap is queued once it holds.
            if (condition()) return true;
            if (run().player->isGameOver) {
                throw std::runtime_error(fmt::format("the run ended after platform {} of lap {}, at z = {}",
                                                     run().course.platformRollingOn, run().endlessLap,
                                                     run().player->z()));
            }
            tapIfDue();
            return false;
        },
        patience);
}

void RunBot::playJumps(int count) {
    const int last = taps + count;
    // At most one tap is added between two checks, so the count cannot jump past `last`.
    playUntil([this, last] { return taps == last; });
    // The last tap is only queued so far. Without this frame the ball might not be jumping yet,
    // and the wait for its landing would end at once.
    game_.step();
    game_.waitUntil([this] { return !run().player->isJumping; });
}

void RunBot::fall() {
    game_.waitUntil([] { return !GameManager::isPlaying(); });
}

void RunBot::playForStars(int stars) {
    start();
    playUntil([this, stars] { return run().checkpoint >= stars; });
    fall();
}

void RunBot::comeBack(bool isRestart) {
    // The summary loads some time after the run has ended; the wait lets it arrive, so that it can
    // be unloaded below.
    game_.wait(SUMMARY_SECONDS);
    if (!isRestart) ++run().timeContinue;
    run().player->RestartPlayerFromContinue(isRestart);
    run().startAppearanceEffect();
    if (Scenes::isLoaded(SceneHelper::SN_SUMMARY)) Scenes::unload(SceneHelper::SN_SUMMARY);
    game_.step();
}

}  // namespace vrillo
