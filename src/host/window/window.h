#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "host/window/subsystem.h"

struct SDL_Window;

namespace vrillo {

/// A window with a current OpenGL ES 3 context. Making one throws `std::runtime_error` when there is none to be had.
class Window {
public:
    static constexpr const char* TITLE = "Vrillo";

    /// Without a size it is as large as suits the screen.
    static std::unique_ptr<Window> open(std::optional<Vec2> size);
    /// Needs no display and shows nothing.
    static std::unique_ptr<Window> offscreen();

    /// In the units of mouse events, which on a high-DPI screen are larger than pixels.
    Vec2 size() const;
    Vec2 pixelSize() const;

    /// Shows the frame and waits until the next one is due.
    void present();

private:
    Window();
    void create(Vec2 size, std::uint32_t flags);
    void setIcon();

    Subsystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::chrono::steady_clock::time_point frameDue_;
};

}  // namespace vrillo
