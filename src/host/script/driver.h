#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace vrillo {

class Host;

/// Plays the game as a player would, running frames until each action is over. Spots are fractions of the window from
/// its top left. What cannot be done throws `std::runtime_error`.
class Driver {
public:
    static constexpr double DRAG_SECONDS = 0.3;

    explicit Driver(Host& host) : host_(host) {}

    static bool running();

    void step(int frames = 1);
    void wait(double seconds);
    /// In seconds since the start.
    void waitUntilTime(double time);
    /// Asks before each frame. False when the time ran out or the game quit.
    bool waitUntil(const std::function<bool()>& condition, double patience);
    void waitScene(std::string_view name, double patience);

    /// Goes down in the next frame and comes up in the one after.
    void tap(Vec2 spot);
    /// Lets go while still moving, so a list flies on.
    void drag(Vec2 from, Vec2 to, double seconds = DRAG_SECONDS);
    /// A tap on the visible object of that name or path, scrolled into view if need be. It waits at most `patience`
    /// seconds for one that a tap can reach.
    void click(std::string_view name, double patience = 0);
    void click(Object target, double patience = 0);
    void back();
    /// The next file picker's answer.
    void pick(const std::filesystem::path& path);
    void screenshot(const std::filesystem::path& file);

private:
    void tapPixel(Vec2 pixel);
    bool tapOneOf(const std::function<std::vector<Object>()>& candidates, double patience);

    Host& host_;
};

}  // namespace vrillo
