/*
 * Runs the windowed game one frame at a time: events first, then news of the sound device, then
 * the game's step and the drawing. Minimising pauses sound and engine and skips the last two,
 * while events and sound are still followed. The sound flags outlive a frame, so that log and
 * toasts report changes rather than states.
 */
#include "host/window/window_host.h"

#include <utility>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "host/phone/toast.h"
#include "host/window/window_input.h"

namespace vrillo {
namespace {

constexpr int MINIMISED_WAIT_MS = 100;

}  // namespace

WindowHost::WindowHost(const HostOptions& options) : Host(options, Window::open(options.size)) {
    audio_.setPaused(false);
    Scenes::loaded().connect(&life_, [this](const std::string& scene) {
        if (phoneSide().settings.playsRun(scene)) lookForSound();
    });
}

WindowHost::~WindowHost() {
    engine().setPaused(true);
    Prefs::save();
}

void WindowHost::frame() {
    // Given no event to fill, SDL leaves the one that ended the wait in the queue for the loop
    // below.
    if (minimised_) SDL_WaitEventTimeout(nullptr, MINIMISED_WAIT_MS);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    if (const auto reopened = audio_.reopened()) followSound(reopened->problem);
    tellOfSound();
    if (minimised_) return;
    step(audio_.nextFrameLength());
    draw();
}

void WindowHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Platform::requestQuit();
    if (event.type == SDL_AUDIODEVICEREMOVED && audio_.lostBy(event.adevice)) audio_.reopen();
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: followWindowSize(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: setMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
            default: break;
        }
    }
    // Events dealt with above are passed on too. The view is built last, so it follows any change
    // of size just handled.
    queueInput(event, {window().size(), windowPixels(), screenRect()});
}

void WindowHost::setMinimised(bool minimised) {
    // Several window events can report the same state, such as minimised and then hidden; only a
    // real change goes further.
    if (std::exchange(minimised_, minimised) == minimised) return;
    audio_.setPaused(minimised);
    engine().setPaused(minimised);
    if (!minimised) return;
    // The release of a held touch may never arrive once the window is out of sight.
    InputQueue::cancelTouches();
    Prefs::save();
}

void WindowHost::lookForSound() {
    if (!audio_.open()) audio_.reopen();
}

// Logs only on the step from sound to none. `hadSound_` is read before it is updated and never
// falls back, so a first failure says that no device opens, and one after a success says that it
// went away.
void WindowHost::followSound(const std::optional<std::string>& problem) {
    if (problem && !soundLost_) {
        if (hadSound_) logWarning("The sound device has gone away, and no other opens: {}", *problem);
        if (!hadSound_) logWarning("No sound device opens, so the game is silent: {}", *problem);
    }
    soundLost_ = problem.has_value();
    hadSound_ = hadSound_ || !soundLost_;
}

void WindowHost::tellOfSound() {
    // Until the settings speak a language the news waits; a loss that mends meanwhile is never
    // told. Both flags start false, so a game that starts with sound shows no toast.
    if (soundLost_ == toldSoundLost_ || !phoneSide().settings.speaksLanguage()) return;
    toldSoundLost_ = soundLost_;
    const PhoneTexts texts = phoneSide().settings.texts();
    if (!soundLost_) {
        showToast(texts.soundBack);
    } else {
        showToast(hadSound_ ? texts.soundLost : texts.soundMissing);
    }
}

void WindowHost::draw() {
    const glm::ivec2 corner = screenRect().min;
    const glm::ivec2 size = screenRect().size();
    renderer().draw({corner.x, corner.y, size.x, size.y});
    window().present();
}

}  // namespace vrillo
