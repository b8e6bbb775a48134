/*
 * Opens an SDL window with an OpenGL ES 3.0 context, visible or offscreen, and paces its frames.
 * Both factories construct the object first, which starts the video subsystem, and only then call
 * `create`, which needs that subsystem running. The members are destroyed in reverse order:
 * context, window, subsystem. After that `present` swaps buffers and sleeps if the swap came back
 * early.
 */
#include "host/window/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <SDL.h>

#include "engine/base/files.h"
#include "engine/base/screen.h"
#include "engine/render/picture.h"

namespace vrillo {
namespace {

constexpr float SHARE_OF_SCREEN_HEIGHT = 0.9F;
constexpr Vec2 SMALLEST_WINDOW{180, 320};
constexpr int USUAL_REFRESH_RATE = 60;
/// A little faster than the screen, so that a working vsync sets the pace and the timer never does.
constexpr double TIMER_HEADROOM = 1.02;

// Scales the reference canvas to fit 90% of the usable screen, then rounds down to a step of 9 by
// 16. Where height is the limit, 1080 usable units leave 972, which is 60 whole steps: 540 by 960.
// If the bounds cannot be read, half the canvas is used.
Vec2 sizeForScreen() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::REFERENCE_CANVAS / 2.0F;
    const Vec2 room = Vec2(usable.w, usable.h) * SHARE_OF_SCREEN_HEIGHT / Screen::REFERENCE_CANVAS;
    // Whole multiples of 9 by 16 give exactly the reference canvas.
    const Vec2 step{9, 16};
    return glm::floor(Screen::REFERENCE_CANVAS.y * std::min(room.x, room.y) / step.y) * step;
}

[[noreturn]] void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::Window()
    : video_(SDL_INIT_VIDEO), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {}

std::unique_ptr<Window> Window::open(std::optional<Vec2> size) {
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::unique_ptr<Window> window(new Window());
    // SDL falls back on this driver by itself, which would leave the player with a game that cannot be seen.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // An offscreen driver that was asked for by the hint, or by its environment variable, does
        // not end up here.
        throw std::runtime_error("there is no display to open a window on; --headless needs none");
    }
    window->create(size ? *size : sizeForScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A window opened smaller than the usual minimum keeps its own size as the limit: 150 by 400
    // gives 150 by 320.
    const glm::ivec2 smallest = glm::min(SMALLEST_WINDOW, window->size());
    SDL_SetWindowMinimumSize(window->window_.get(), smallest.x, smallest.y);
    // Acts on the current context, so it has to follow `create`.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    window->setIcon();
    return window;
}

std::unique_ptr<Window> Window::offscreen() {
    // The override outranks the environment variable. SDL reads the hint while the subsystem
    // starts, so it can be reset right after, and a later `open` does not mistake it for the
    // player's choice.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::unique_ptr<Window> window(new Window());
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    window->create(Screen::size(), SDL_WINDOW_HIDDEN);
    return window;
}

void Window::create(Vec2 size, std::uint32_t flags) {
    // SDL applies these attributes to windows and contexts made afterwards, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_.reset(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                   static_cast<int>(size.y), SDL_WINDOW_OPENGL | flags));
    if (!window_) throwSdlError("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throwSdlError("OpenGL ES 3.0 is not available");
}

void Window::setIcon() {
    auto icon = Picture::load(builtinDir() / "window_icon.png");
    if (!icon) return;
    // The surface borrows the picture's pixels, so `icon` must outlive it. SDL copies them for the
    // window, and both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * Picture::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

Vec2 Window::size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::pixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::present() {
    using Clock = std::chrono::steady_clock;
    SDL_GL_SwapWindow(window_.get());

    // Drivers claim vsync without having it, so the timer always stands behind it.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // A failed query leaves the zeroed mode, and so the usual rate. At 60 Hz the period is 1/61.2
    // s, about 16.3 ms against the screen's 16.7.
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
    const std::chrono::duration<double> period(1 / (rate * TIMER_HEADROOM));
    // After a stall the due time moves up to now, so missed frames are not made up in a burst.
    // With working vsync it has already passed, and the sleep returns at once.
    frameDue_ = std::max(frameDue_ + std::chrono::round<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(frameDue_);
}

}  // namespace vrillo
