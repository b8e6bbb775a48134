#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "host/phone/desktop_phone_side.h"
#include "host/window/window.h"

namespace vrillo {

struct HostOptions {
    std::filesystem::path dataDir;
    /// Of the window.
    std::optional<Vec2> size;
    /// Without one, each game in a window differs and each headless game is the same.
    std::optional<std::uint64_t> seed;
};

/// The device that a game runs on: an engine, and what gives it time, input, a picture and sound.
class Host {
public:
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    virtual void frame() = 0;
    /// A run begins, starts again or goes on: a host without sound looks for it at once, not only every few seconds.
    virtual void lookForSound() {}
    /// False once the game or the player has asked to quit.
    static bool running();

    /// The last frame.
    Picture capture();
    /// From fractions of the window, counted from its top left, to screen pixels.
    Vec2 toScreen(Vec2 windowFraction) const;

    Engine& engine() { return engine_; }
    Renderer& renderer() { return renderer_; }
    DesktopPhoneSide& phoneSide() { return phoneSide_; }

protected:
    /// Headless when there is no window.
    Host(const HostOptions& options, std::unique_ptr<Window> window);

    void step(double seconds);
    /// Headless, it is an offscreen one, made when it is first asked for.
    Window& window();
    Vec2 windowPixels() const { return windowPixels_; }
    /// Where the game's screen lies in the window.
    Rect screenRect() const;
    void followWindowSize();

private:
    /// Once each: that a damaged profile was set aside, and that the store cannot be written.
    void tellOfTheStore();

    // The engine's textures need the window's context to the end.
    std::unique_ptr<Window> window_;
    Vec2 windowPixels_;
    DesktopPhoneSide phoneSide_;
    Engine engine_;
    Renderer renderer_;
    LogListener exceptionTracer_;
    bool toldOfSetAside_ = false;
    bool warnedNotSaving_ = false;
};

}  // namespace vrillo
