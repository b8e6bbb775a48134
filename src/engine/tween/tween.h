#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace vrillo {

/// Names a group of tweens that can be killed together.
struct TweenId {
    constexpr TweenId() = default;
    constexpr TweenId(int number) : value(static_cast<std::uint64_t>(number)) {}
    constexpr TweenId(const char* name) {
        for (const char letter : std::string_view(name))
            value = (value ^ static_cast<std::uint8_t>(letter)) * 0x100000001B3U;
    }
    bool operator==(const TweenId&) const = default;

    std::uint64_t value = 0xCBF29CE484222325U;
};

enum class Loop : std::uint8_t { Restart, Yoyo };
enum class Kill : std::uint8_t { AsItStands, Completing };

struct TweenState;

/// Refers to a running tween; harmless once that has ended. Chain the settings right after making it.
/// A tween reads its start value when its delay is over, and eases out-quad unless told otherwise.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Handle<TweenState> state) : state_(state) {}

    Tween ease(Ease curve) const;
    Tween delay(float seconds) const;
    /// `count` passes in all: a yoyo of 2 goes there and back.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// The given value is an offset from the current one.
    Tween relative() const;
    /// Runs from the given value, where the target jumps at once, to the current one. Call it after `relative`.
    Tween from() const;
    /// The given duration is a speed, in units a second.
    Tween speedBased() const;
    Tween unscaled() const;
    Tween id(TweenId id) const;
    /// When the delay is over.
    Tween onStart(Action action) const;
    Tween onUpdate(Action action) const;
    /// Tweens that end in the same frame complete in the order in which they were made.
    Tween onComplete(Action action) const;

    bool running() const;
    bool done() const { return !running(); }
    void kill(Kill how = Kill::AsItStands) const;

private:
    Handle<TweenState> state_;
};

/// Makes tweens for one owner. Each ends, without its completion, when the owner or the thing it moves is gone, so its
/// callbacks may capture the owner's `this`. Positions and angles are local unless the name says otherwise.
class Tweener {
public:
    explicit Tweener(Owner owner) : owner_(owner) {}

    Tween move(Object target, Vec3 to, float seconds) const;
    Tween moveX(Object target, float to, float seconds) const;
    Tween moveY(Object target, float to, float seconds) const;
    Tween moveZ(Object target, float to, float seconds) const;
    Tween moveWorld(Object target, Vec3 to, float seconds) const;
    Tween moveAnchored(Object target, Vec2 to, float seconds) const;
    /// Leaps of the given height on the way to a position, at an even pace.
    Tween jump(Object target, Vec3 to, float height, int leaps, float seconds) const;
    /// A smooth curve from where the target stands through the world points.
    Tween path(Object target, std::vector<Vec3> worldPoints, float seconds) const;

    /// To Euler angles, the shorter way.
    Tween rotate(Object target, Vec3 toDegrees, float seconds) const;
    /// By Euler angles, which may go beyond a full turn.
    Tween rotateBy(Object target, Vec3 degrees, float seconds) const;

    Tween scale(Object target, Vec3 to, float seconds) const;
    Tween scale(Object target, float to, float seconds) const { return scale(target, Vec3(to), seconds); }

    Tween resize(Object target, Vec2 to, float seconds) const;
    Tween width(Object target, float to, float seconds) const;
    Tween height(Object target, float to, float seconds) const;

    /// For anything with a `color` or an `alpha`.
    template <class T>
    Tween fade(Handle<T> target, float to, float seconds) const {
        if constexpr (requires { target->alpha; }) {
            return number(target, target->alpha, to, seconds);
        } else {
            return number(target, target->color.a, to, seconds);
        }
    }
    template <class T>
    Tween color(Handle<T> target, Color to, float seconds) const {
        return color(target, target->color, to, seconds);
    }
    template <class T>
    Tween fill(Handle<T> target, float to, float seconds) const {
        return number(target, target->fillAmount, to, seconds);
    }

    /// A field that lives as long as `holder`.
    Tween number(Owner holder, float& field, float to, float seconds) const;
    Tween color(Owner holder, Color& field, Color to, float seconds) const;
    Tween value(float from, float to, float seconds, std::function<void(float)> apply) const;

    /// A delayed call, in unscaled time.
    Tween delay(float seconds, Action action) const;

    /// Kills the tweens that this owner made.
    void killAll(Kill how = Kill::AsItStands) const;

private:
    Owner owner_;
};

namespace Tweens {

void kill(TweenId id, Kill how = Kill::AsItStands);
/// Kills the tweens that move this object or change this component, whoever made them.
void killOn(Owner target, Kill how = Kill::AsItStands);
std::size_t count();

/// The engine's. A tween made before this point of a frame takes its first step in that frame.
void step();

}  // namespace Tweens

}  // namespace vrillo
