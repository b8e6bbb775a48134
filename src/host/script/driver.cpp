/*
 * Plays a player's actions by queueing touches and then running frames on the host, so that the
 * game takes them as its own input. Waits run one frame after another until a condition holds, the
 * unscaled clock reaches a time or the game stops running. The order of queueing and stepping
 * matters, since a touch reaches the game only in a frame that runs after it. Taps and drags turn
 * fractions of the window into pixels, whereas clicks look for a pixel at which the target can be
 * reached.
 */
#include "host/script/driver.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/output_file.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "host/host.h"
#include "host/script/targets.h"

namespace vrillo {
namespace {

/// Apart from the ids of the mouse and of real fingers.
constexpr int FINGER = 1 << 20;
/// In seconds. Sums of frame lengths fall short of round times by about this much.
constexpr double ROUNDING = 1e-6;

// Ten steps of 0.1 add up to 0.9999999999999999, which has to count as 1, or a wait would run one
// frame too many.
bool reached(double time) {
    return Time::unscaledNow() >= time - ROUNDING;
}

}  // namespace

bool Driver::running() {
    return Host::running();
}

void Driver::step(int frames) {
    for (int i = 0; i < frames && running(); ++i) host_.frame();
}

void Driver::wait(double seconds) {
    waitUntilTime(Time::unscaledNow() + seconds);
}

void Driver::waitUntilTime(double time) {
    while (running() && !reached(time)) host_.frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double patience) {
    const double deadline = Time::unscaledNow() + patience;
    // The condition is asked before the deadline is looked at, so a patience of 0 still gives it
    // one try without running a frame, and one that comes true in the last frame counts.
    while (!condition()) {
        if (!running() || reached(deadline)) return false;
        host_.frame();
    }
    return true;
}

void Driver::waitScene(std::string_view name, double patience) {
    // A misspelt name fails at once instead of using up the patience.
    if (!Scenes::exists(name)) throw std::runtime_error(fmt::format("there is no scene named \"{}\"", name));
    if (!waitUntil([name] { return Scenes::isLoaded(name); }, patience)) {
        throw std::runtime_error(fmt::format("the scene \"{}\" did not come", name));
    }
}

void Driver::tap(Vec2 spot) {
    tapPixel(host_.toScreen(spot));
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    InputQueue::touchDown(FINGER, host_.toScreen(from));
    step();
    const double start = Time::unscaledNow();
    while (running() && !reached(start + seconds)) {
        // Aims at where the finger should be one frame later, when the move is taken. With 0.3
        // seconds and frames of 0.1 the moves go to 1/3, 2/3 and the end. A length of 0 never gets
        // here, so nothing is divided by it.
        const double progress = (Time::unscaledNow() + Time::unscaledDelta() - start) / seconds;
        InputQueue::touchMove(FINGER, host_.toScreen(glm::mix(from, to, clamp01(static_cast<float>(progress)))));
        step();
    }
    InputQueue::touchUp(FINGER, host_.toScreen(to));
    step();
}

void Driver::click(std::string_view name, double patience) {
    if (tapOneOf([name] { return activeObjectsNamed(name); }, patience)) return;
    // Looked up afresh, as frames may have run since, to tell a missing object from one that is
    // there but out of reach.
    const auto found = activeObjectsNamed(name);
    if (found.empty()) throw std::runtime_error(fmt::format("there is no visible object named \"{}\"", name));
    throw std::runtime_error(whyUnreachable(found.front()));
}

void Driver::click(Object target, double patience) {
    // The handle is tested at each try, because the object may go away while frames run.
    if (tapOneOf([target] { return target ? std::vector{target} : std::vector<Object>(); }, patience)) return;
    throw std::runtime_error(target ? whyUnreachable(target) : "the object to click is gone");
}

void Driver::back() {
    InputQueue::back();
    step();
}

void Driver::pick(const std::filesystem::path& path) {
    host_.phoneSide().prepareAnswer({PickedFile::Outcome::Picked, std::filesystem::absolute(path)});
}

void Driver::screenshot(const std::filesystem::path& file) {
    const Bytes picture = host_.capture().encodePng();
    if (picture.empty()) throw std::runtime_error("there is no picture to write to " + file.string());
    writeOutput(file, picture);
}

void Driver::tapPixel(Vec2 pixel) {
    InputQueue::touchDown(FINGER, pixel);
    InputQueue::touchUp(FINGER, pixel);
    step(2);
}

bool Driver::tapOneOf(const std::function<std::vector<Object>()>& candidates, double patience) {
    std::optional<Vec2> spot;
    if (!waitUntil([&] { return (spot = reachOneOf(candidates())).has_value(); }, patience)) return false;
    // A list takes a moving finger for a drag, so its rows have to come to rest first.
    if (hitTest(*spot)->getInParents<ScrollView>()) {
        constexpr double SETTLE_SECONDS = 2;
        // At rest means that two frames in a row give the same spot. The exchange stores the new
        // spot and hands back the one before.
        const auto atRest = [&] {
            const std::optional<Vec2> before = std::exchange(spot, reachOneOf(candidates()));
            return spot && spot == before;
        };
        // Without this frame the first comparison would look at the same frame twice and find any
        // list at rest.
        step();
        // A list that still moves when the time is up is tapped all the same, provided that there
        // is a spot to tap.
        if (!waitUntil(atRest, SETTLE_SECONDS) && !spot) return false;
    }
    const Object pressed = hitTest(*spot);
    InputQueue::touchDown(FINGER, *spot);
    step();
    // The finger follows a target that is still sliding in, or it would lift off beside it.
    const bool movedAway = pressed && hitTest(*spot) != pressed;
    InputQueue::touchUp(FINGER, movedAway ? tapPointOf(pressed).value_or(*spot) : *spot);
    step();
    return true;
}

}  // namespace vrillo
