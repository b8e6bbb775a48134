/*
 * Runs the game in a headless host and lets a test drive and inspect it. `makeHost` builds and
 * wires the host, `boot` or `bootWithoutScene` starts the app on it, and the waits then step
 * frames until a condition holds. Callbacks from the host and the trace append to public vectors,
 * which the counting methods read. `quit` replaces the host but keeps the options, the profile
 * folder and the calendar, so a restart carries on from the stored data.
 */
#include "support/test_game.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/text.h"
#include "host/phone/rewarded_video.h"
#include "host/script/targets.h"

namespace vrillo {
namespace {

using namespace std::chrono_literals;

constexpr Calendar::Moment FIRST_MOMENT = std::chrono::sys_days(2025y / 1 / 15) + 12h;
constexpr auto NETWORK_PATIENCE = 20s;

}  // namespace

// `dir` is declared before `options_` and `host_`, so the folder exists when the path is built and
// outlives the host.
TestGame::TestGame() : options_{.dataDir = dir / "profile"} {
    // The variable counts as set even when it is empty.
    setPrintedLogLevel(std::getenv("VRILLO_TEST_LOG") != nullptr ? LogLevel::Info : LogLevel::Error);
    makeHost(FIRST_MOMENT);
}

TestGame::~TestGame() = default;

void TestGame::makeHost(Calendar::Moment now) {
    // Ends the previous host, if there is one, before the new one is made. What was set on the old
    // host is lost, so frame rate and callbacks are set again below.
    host_.emplace(options_);
    host_->fps = fps_;
    host_->phoneSide().onCall = [this](std::string_view method, std::span<const std::string> arguments) {
        phoneCalls.push_back({std::string(method), {arguments.begin(), arguments.end()}});
    };
    Trace::setSink([this](const TraceEvent& event) { trace.push_back(event); });
    Calendar::set(now);
    App::wire(*host_);
}

// The size reaches a host only as it is made, hence the `quit`, which also empties `trace` and
// `phoneCalls`.
void TestGame::setScreenSize(int width, int height) {
    options_.size = Vec2(width, height);
    quit();
}

void TestGame::setSeed(std::uint64_t seed) {
    options_.seed = seed;
    // The option serves later hosts; this call reseeds the game that is already wired.
    Random::seed(seed);
}

void TestGame::setFps(int fps) {
    // Remembered in `fps_` as well, so that the next host gets the same rate.
    host_->fps = fps_ = fps;
}

void TestGame::setCalendar(std::chrono::year_month_day day, std::chrono::seconds time) {
    Calendar::set(std::chrono::sys_days(day) + time);
}

void TestGame::boot() {
    withScene_ = true;
    App::start(launch);
    step();
    waitUntil(App::entered);
    step();
}

void TestGame::bootWithoutScene() {
    withScene_ = false;
    App::startWithoutScene(launch);
    step();
}

void TestGame::quit() {
    // The time is read before the old host goes and is set again on the new one, so the calendar
    // does not fall back to FIRST_MOMENT.
    makeHost(Calendar::now());
    // Cleared after the swap, so events from closing the old game and wiring the new one are
    // dropped too. `audio` is kept, but recording stops until `recordAudio` is called again.
    trace.clear();
    phoneCalls.clear();
}

void TestGame::restart() {
    quit();
    withScene_ ? boot() : bootWithoutScene();
}

// `patience` is game time. The error lists the visible texts, to show where the game got stuck.
void TestGame::waitUntil(const std::function<bool()>& condition, double patience) {
    if (driver().waitUntil(condition, patience)) return;
    throw std::runtime_error(
        fmt::format("waited {} s in vain; on the screen: {}", patience, fmt::join(visibleTexts(), " | ")));
}

// The deadline is on the real clock. Between checks it sleeps 2 ms and steps one frame, so the
// game can take in a reply while real time passes.
void TestGame::waitForNetwork(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + NETWORK_PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited for the network in vain");
        std::this_thread::sleep_for(2ms);
        step();
    }
}

void TestGame::waitSceneGone(std::string_view name, double patience) {
    waitUntil([name] { return !Scenes::isLoaded(name); }, patience);
}

Object TestGame::open(const std::string& scene) {
    const SceneLoad load = Scenes::loadAdditive(scene);
    waitUntil([&load] { return load.done(); });
    // A load that is done but has no root has failed.
    if (!load.root()) throw std::runtime_error("cannot open " + scene);
    return load.root();
}

void TestGame::watchAdvert() {
    waitUntil([] { return isVisible("Rewarded Video"); });
    // Sits out the full length, so that the closing counts as watched; `skipAdvert` alone closes
    // it early.
    wait(REWARDED_VIDEO_SECONDS);
    skipAdvert();
}

void TestGame::skipAdvert() {
    click("Close Advert");
    step();
}

// Does not wait: the object must be active already.
Object TestGame::object(std::string_view name) {
    const auto found = activeObjectsNamed(name);
    if (found.empty()) throw std::runtime_error(fmt::format("there is no active object named \"{}\"", name));
    return found.front();
}

// True if one of several objects with that name is shown, which need not be the one that `object`
// returns.
bool TestGame::isVisible(std::string_view name) {
    return std::ranges::any_of(activeObjectsNamed(name), isShown);
}

bool TestGame::isClickable(std::string_view name) {
    return reachOneOf(activeObjectsNamed(name)).has_value();
}

std::string TestGame::textOf(std::string_view name) {
    const auto texts = object(name)->getAll<Text>(Search::ActiveOnly);
    if (texts.empty()) throw std::runtime_error(fmt::format("\"{}\" shows no text", name));
    return texts.front()->text();
}

std::vector<std::string> TestGame::visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& text : findComponents<Text>()) {
        if (text->enabled() && isShown(text->object())) texts.push_back(text->text());
    }
    return texts;
}

void TestGame::recordAudio() {
    // Brings the mixer up to the present frame first, so that the recording starts now and not
    // with earlier sound.
    Audio::mixer().skipTo(Mixer::frameAt(Time::unscaledNow()));
    host_->onSound = [this](std::span<const std::int16_t> samples) {
        audio.insert(audio.end(), samples.begin(), samples.end());
    };
}

// Counts since the last `quit`, which empties the trace.
int TestGame::countGameEvents(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        trace, [name](const TraceEvent& event) { return event.kind == TraceEvent::Kind::Game && event.name == name; }));
}

int TestGame::countPhoneCalls(std::string_view method) const {
    return static_cast<int>(std::ranges::count(phoneCalls, method, &PhoneCall::method));
}

}  // namespace vrillo
