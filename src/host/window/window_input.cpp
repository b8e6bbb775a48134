/*
 * Translates SDL's mouse, touch and key events into calls on `InputQueue`. Positions are turned
 * from the window's top-left origin into pixels from the bottom left of the game's screen. The
 * mouse acts as one touch with an id of its own, next to the fingers.
 */
#include "host/window/window_input.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/input/input.h"

namespace vrillo {
namespace {

constexpr int MOUSE_TOUCH = 0;
constexpr std::array<SDL_Keycode, 3> JUMP_KEYS{SDLK_SPACE, SDLK_LEFT, SDLK_RIGHT};

/// From fractions of the window, counted from its top left.
Vec2 toScreen(Vec2 fraction, const WindowView& view) {
    // Flips the vertical axis, scales to pixels and moves the origin to the screen's corner. With
    // a view of 400 by 800 units, 1600 pixels high and 800 wide, and a screen starting at (0,
    // 100), mouse (200, 0) becomes (401, 1499).
    return Vec2(fraction.x, 1 - fraction.y) * view.pixelSize - view.screen.min;
}

Vec2 mouseToScreen(int x, int y, const WindowView& view) {
    // The half aims at the middle of the mouse unit rather than its corner.
    return toScreen((Vec2(x, y) + 0.5F) / view.size, view);
}

void queueButton(const SDL_MouseButtonEvent& event, const WindowView& view) {
    // SDL can mimic a mouse from touches; `queueFinger` handles those already, and they would
    // count twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = mouseToScreen(event.x, event.y, view);
    // A release counts wherever it happens, so a drag that ends outside the screen still ends. A
    // press must land on the screen; adding the corner back gives the window pixels in which
    // `screen` is measured.
    if (event.state == SDL_RELEASED) {
        InputQueue::touchUp(MOUSE_TOUCH, position);
    } else if (view.screen.contains(position + view.screen.min)) {
        InputQueue::touchDown(MOUSE_TOUCH, position);
    }
}

void queueMotion(const SDL_MouseMotionEvent& event, const WindowView& view) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = mouseToScreen(event.x, event.y, view);
    InputQueue::hover(position);
    if ((event.state & SDL_BUTTON_LMASK) != 0) InputQueue::touchMove(MOUSE_TOUCH, position);
}

void queueFinger(const SDL_TouchFingerEvent& event, const WindowView& view) {
    // A touchpad reports its fingers too, but they only steer the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Keeps the low 16 bits of SDL's id and starts at 1, so no finger takes the mouse's 0.
    const int id = MOUSE_TOUCH + 1 + static_cast<std::uint16_t>(event.fingerId);
    // SDL gives fingers as fractions of the window already.
    const Vec2 position = toScreen({event.x, event.y}, view);
    if (event.type == SDL_FINGERDOWN) InputQueue::touchDown(id, position);
    if (event.type == SDL_FINGERMOTION) InputQueue::touchMove(id, position);
    if (event.type == SDL_FINGERUP) InputQueue::touchUp(id, position);
}

void queueKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    const bool down = event.state == SDL_PRESSED;
    // The key's place in the list tells held jump keys apart: space 0, left 1, right 2. They
    // report press and release, the other keys only the press.
    if (const auto* key = std::ranges::find(JUMP_KEYS, event.keysym.sym); key != JUMP_KEYS.end()) {
        InputQueue::jumpKey(static_cast<int>(key - JUMP_KEYS.begin()), down);
    } else if (down && event.keysym.sym == SDLK_ESCAPE) {
        InputQueue::back();
    } else if (down) {
        InputQueue::otherKey();
    }
}

}  // namespace

void queueInput(const SDL_Event& event, const WindowView& view) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: queueButton(event.button, view); break;
        case SDL_MOUSEMOTION: queueMotion(event.motion, view); break;
        case SDL_MOUSEWHEEL: InputQueue::wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: queueFinger(event.tfinger, view); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: queueKey(event.key); break;
        case SDL_WINDOWEVENT:
            // With the pointer outside the window, nothing is hovered.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputQueue::hover(std::nullopt);
            break;
        default: break;
    }
}

}  // namespace vrillo
