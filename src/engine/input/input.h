#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace vrillo {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

/// A finger or the mouse's button. It has one phase a frame: a tap shorter than a frame ends in the following one.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels, from the bottom left.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player did for this frame.
namespace Input {

/// For the run: fingers, the mouse, and the jump keys as touches on the lower half. Oldest first.
std::span<const Touch> touches();
/// For the UI: fingers and the mouse only.
std::span<const Touch> pointers();
/// Where the mouse is, in pixels, while it is over the window.
std::optional<Vec2> hover();
/// In notches; positive is away from the player.
float wheel();
bool backPressed();
/// A key went down or a touch began.
bool anyKeyPressed();

/// For as long as the owner lives, only the UI gets input: no `touches`, no back key, no other key.
void blockAllButPointers(Owner owner);

/// The engine's: takes this frame's share of the queued events.
void step();

}  // namespace Input

/// The host's side: events wait here for the next frame.
namespace InputQueue {

void touchDown(int id, Vec2 position);
void touchMove(int id, Vec2 position);
void touchUp(int id, Vec2 position);
/// Each jump key, numbered from 0, is a touch of its own.
void jumpKey(int key, bool down);
void cancelTouches();
void hover(std::optional<Vec2> position);
void wheel(float notches);
void back();
void otherKey();

}  // namespace InputQueue

}  // namespace vrillo
