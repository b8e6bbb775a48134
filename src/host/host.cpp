/*
 * Builds the engine around a window or, without one, around a plain picture size, and drives it
 * one step at a time. A step advances the engine, then shows any notice about the store that is
 * due, then serves waiting screenshots. Without a window of its own, the host makes an offscreen
 * one only when something asks for it.
 */
#include "host/host.h"

#include <random>
#include <thread>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/screen.h"
#include "engine/platform/platform.h"
#include "engine/platform/trace.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "host/interrupt.h"
#include "host/phone/toast.h"
#include "host/window/letterbox.h"

namespace vrillo {
namespace {

constexpr Vec2 HEADLESS_SIZE{540, 960};

EngineOptions engineOptions(const HostOptions& options, Vec2 windowPixels, bool headless) {
    return {.dataDir = options.dataDir,
            .screenSize = playableSize(windowPixels),
            .seed = options.seed.value_or(headless ? 0 : std::random_device()()),
            .lockstep = headless};
}

}  // namespace

// Members are initialised in the order the header declares them, and windowPixels_ and the
// engine's options read those before them: window_ has to stay first.
Host::Host(const HostOptions& options, std::unique_ptr<Window> window)
    : window_(std::move(window)),
      windowPixels_(window_ ? window_->pixelSize() : options.size.value_or(HEADLESS_SIZE)),
      phoneSide_(window_ ? DesktopPhoneSide::Reach::Desktop : DesktopPhoneSide::Reach::GameOnly),
      engine_(engineOptions(options, windowPixels_, !window_)),
      exceptionTracer_([mainThread = std::this_thread::get_id()](LogLevel level, std::string_view message) {
          // Exceptions logged on other threads than the one that made the host are not traced.
          if (level == LogLevel::Exception && std::this_thread::get_id() == mainThread) Trace::exception(message);
      }) {
    Platform::connect(&phoneSide_);
    Scenes::loaded().connect(Owner::game(), Trace::scene);
}

Host::~Host() {
    // As on a phone, the game goes to the background before it ends.
    engine_.setPaused(true);
}

bool Host::running() {
    return !Platform::quitRequested() && !interrupted();
}

Picture Host::capture() {
    // Called for its effect alone: a headless host gets its offscreen window here, before the
    // renderer is used.
    window();
    return renderer_.capture();
}

// Turns y round, since fractions count down and pixels up. Where the screen fills a window of 540
// by 960, (0.25, 0.25) becomes (135, 720).
Vec2 Host::toScreen(Vec2 windowFraction) const {
    return Vec2(windowFraction.x, 1 - windowFraction.y) * windowPixels_ - screenRect().min;
}

void Host::step(double seconds) {
    engine_.step(seconds);
    tellOfTheStore();
    if (!Screenshots::pending()) return;
    window();
    renderer_.serveScreenshots();
}

void Host::tellOfTheStore() {
    // Returns before either flag is set, so that a notice waits for the language and is not lost.
    if (!phoneSide_.settings.speaksLanguage()) return;
    if (const auto aside = Prefs::setAsideAs(); aside && !toldOfSetAside_) {
        toldOfSetAside_ = true;
        showToast(phoneSide_.settings.texts().progressSetAside + "\n" + aside->string());
    }
    const auto problem = Prefs::problem();
    if (warnedNotSaving_ || !problem) return;
    warnedNotSaving_ = true;
    const PhoneTexts texts = phoneSide_.settings.texts();
    switch (*problem) {
        case Prefs::Problem::InUse: return showToast(texts.storeInUse + "\n" + (dataDir() / Prefs::FILE_NAME).string());
        case Prefs::Problem::PathTooLong: return showToast(texts.storePathTooLong + "\n" + dataDir().string());
        case Prefs::Problem::TooManyFiles: return showToast(texts.storeTooManyFiles);
        case Prefs::Problem::CannotWrite: return showToast(texts.cannotSaveIn + "\n" + dataDir().string());
    }
}

Window& Host::window() {
    if (!window_) window_ = Window::offscreen();
    return *window_;
}

Rect Host::screenRect() const {
    return letterbox(windowPixels_, Screen::canvasSize());
}

void Host::followWindowSize() {
    // Has to come first, as screenRect() works from windowPixels_.
    windowPixels_ = window().pixelSize();
    Screen::setSize(screenRect().size());
}

}  // namespace vrillo
