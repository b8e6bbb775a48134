/*
 * Teaches the first jumps of one song with a series of overlays. A routine creates each overlay a
 * fixed time before its mark, and landings decide when the later ones become visible. Landing
 * after the last taught jump stores the tutorial as done. A run that ends earlier only clears up,
 * so the next begin() can teach again.
 */
#include "gameplay/tutorial/tutorial_schedule.h"

#include <limits>

#include "core/localisation/phrase.h"
#include "engine/base/log.h"
#include "engine/render/text_layout.h"
#include "gameplay/ball/player.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace vrillo {
namespace {

constexpr const char* TUTORIAL_SONG = "Emotional EDM";
// Matches the life of a card: 3 s of counting and half a second of the call to tap, so that it
// starts to fade as the ball reaches the mark.
constexpr float LEAD_SECONDS = 3.5F;
/// The first jump is made from this platform.
constexpr int FIRST_PLATFORM = 4;

/// Makes the letters of the overlays now, and not while the ball is rolling.
void prepareLetters() {
    for (const Phrase phrase :
         {"tutorial_title"_phrase, "tutorial_when"_phrase, "tutorial_seconds"_phrase, "tutorial_controls"_phrase,
          "tutorial_now"_phrase, "tutorial_well_done"_phrase, "tutorial_keep_going"_phrase}) {
        for (const FontWeight weight : {FontWeight::Medium, FontWeight::Bold, FontWeight::ExtraBold}) {
            // The result is dropped; the call is made for the letters that measuring prepares, in
            // each weight.
            measureText(tr(phrase), {.weight = weight});
        }
    }
}

}  // namespace

void TutorialSchedule::onCreate() {
    GameManager::OnGameEnded().connect(this, [this] { abandon(); });
}

void TutorialSchedule::begin() {
    // Clears what an earlier pass left, also when the checks below then decide against a tutorial.
    abandon();
    if (TutorialController::launchedTutorial() || run_.runSong()->songId != TUTORIAL_SONG) return;
    // The first mark is too near for a full countdown. At speed 5 the lead is 17.5 units, so a
    // mark at 15 gives -2.5 and no tutorial, and one at 20 gives 2.5.
    if (showingPoint(0) < 0) return;
    teaching_ = true;
    prepareLetters();
    startRoutine(showOverlays());
}

float TutorialSchedule::showingPoint(int note) const {
    const auto mark = run_.course.comboPositionMapping.find(note);
    // A mark that is not laid yet is infinitely far away, so showOverlays() keeps waiting and asks
    // again in the next frame.
    if (mark == run_.course.comboPositionMapping.end()) return std::numeric_limits<float>::infinity();
    return mark->second - LEAD_SECONDS * GameManager::gameSpeed();
}

Routine TutorialSchedule::showOverlays() {
    for (int note = 0; note < std::ssize(tutorialObjects_); ++note) {
        while (run_.player->z() < showingPoint(note)) co_await nextFrame();
        logInfo("show tutorial {}", note);
        const auto overlay =
            Resources::instantiate("Tutorial", run_.canvasManager->object())->get<TutorialController>();
        overlay->initialize();
        // No landing comes before the first overlay, so it shows itself; the others wait for
        // onLanding().
        if (note == 0) overlay->fadeIn();
        tutorialObjects_.at(note) = overlay;
    }
    tutorialObjects_.back()->showCheeringText();
}

void TutorialSchedule::onLanding(int platformNumber) {
    // Landing on platform 4 gives 0 and is no taught jump. Platform 5 gives 1 and shows the second
    // overlay.
    const int jumps = platformNumber - FIRST_PLATFORM;
    if (!teaching_ || jumps < 1) return;
    if (jumps >= std::ssize(tutorialObjects_)) {
        TutorialController::setLaunchedTutorial(true);
        teaching_ = false;
    } else if (const auto overlay = tutorialObjects_.at(jumps)) {
        overlay->fadeIn();
    }
}

void TutorialSchedule::abandon() {
    teaching_ = false;
    // Stopped before the overlays are destroyed, so that the routine cannot add another one
    // afterwards.
    stopAllRoutines();
    for (const auto& overlay : tutorialObjects_) {
        if (overlay) overlay->object()->destroy();
    }
}

}  // namespace vrillo
