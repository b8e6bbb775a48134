/*
 * Turns an end value into a running tween by building a pair of callbacks that read and write the
 * animated property as a Vec4, then handing them with the owner, the target and the packed end
 * value to `startTween`. Most properties are reached through getters and setters of the scene
 * object, named as template arguments, while plain fields are captured by reference. Without a
 * `blend` the value runs in a straight line; jumps, paths and turns to an angle bring their own.
 * The returned handle is what callers chain settings on, and two methods here chain on it
 * themselves.
 */
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_state.h"

namespace vrillo {
namespace {

// Unused components are 0 at both ends, so a straight blend leaves them 0 and the writers can
// ignore them.
Vec4 pack(float value) {
    return {value, 0, 0, 0};
}

Vec4 pack(Vec2 value) {
    return {value, 0, 0};
}

Vec4 pack(Vec3 value) {
    return {value, 0};
}

Vec4 pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

// `Vector` is whatever type the getter returns, so building it from the Vec4 drops the components
// it has no room for. The handle is captured by value and dereferenced at each call, so the
// callbacks may run only while the target is alive.
template <auto GET, auto SET>
TweenChannel vectorChannel(Object target) {
    using Vector = decltype(((*target).*GET)());
    return {[target] { return pack(((*target).*GET)()); }, [target](Vec4 value) { ((*target).*SET)(Vector(value)); }};
}

template <auto GET, auto SET, int AXIS>
TweenChannel axisChannel(Object target) {
    // The chosen component travels in x whatever `AXIS` is, which is why the setter takes
    // `value.x` even for a height, read from index 1.
    return {[target] { return pack(((*target).*GET)()[AXIS]); }, [target](Vec4 value) { ((*target).*SET)(value.x); }};
}

TweenChannel localPositionChannel(Object target) {
    return vectorChannel<&SceneObject::localPosition, &SceneObject::setLocalPosition>(target);
}

TweenChannel worldPositionChannel(Object target) {
    return vectorChannel<&SceneObject::worldPosition, &SceneObject::setWorldPosition>(target);
}

TweenChannel eulerChannel(Object target) {
    return vectorChannel<&SceneObject::localEuler, &SceneObject::setLocalEuler>(target);
}

/// Catmull-Rom through `start` and the points, with an equal share of the time for each stretch.
Vec3 alongCurve(Vec3 start, const std::vector<Vec3>& points, float progress) {
    const int stretches = static_cast<int>(points.size());
    // Knot 0 is `start` and knot i is `points[i - 1]`. Indexes past either end repeat the end
    // knot, which the tangents there rely on.
    const auto knot = [&](int i) { return i <= 0 ? start : points[std::min(i, stretches) - 1]; };
    // Between inner knots the difference spans two stretches and is halved. At an end one
    // neighbour is the knot itself, so the difference spans one stretch and counts in full; with a
    // single point the curve is thus a straight line.
    const auto tangent = [&](int i) { return (knot(i + 1) - knot(i - 1)) * (i == 0 || i == stretches ? 1.0F : 0.5F); };
    const float position = clamp01(progress) * static_cast<float>(stretches);
    // With 4 points, progress 0.625 gives position 2.5: stretch 2, halfway along. At progress 1
    // the position equals `stretches`, and the limit keeps the last stretch with `t` at 1.
    const int i = std::min(static_cast<int>(position), stretches - 1);
    const float t = position - static_cast<float>(i);
    const float rest = 1 - t;
    // The second term vanishes at `t` 0 and 1, so the curve passes exactly through the knots,
    // while its slope there equals the tangent shared by both neighbouring stretches.
    return glm::mix(knot(i), knot(i + 1), t * t * (3 - 2 * t)) + (tangent(i) * rest - tangent(i + 1) * t) * t * rest;
}

}  // namespace

Tween Tweener::move(Object target, Vec3 to, float seconds) const {
    return startTween(owner_, target, localPositionChannel(target), pack(to), seconds);
}

Tween Tweener::moveX(Object target, float to, float seconds) const {
    auto channel = axisChannel<&SceneObject::localPosition, &SceneObject::setLocalX, 0>(target);
    return startTween(owner_, target, std::move(channel), pack(to), seconds);
}

Tween Tweener::moveY(Object target, float to, float seconds) const {
    auto channel = axisChannel<&SceneObject::localPosition, &SceneObject::setLocalY, 1>(target);
    return startTween(owner_, target, std::move(channel), pack(to), seconds);
}

Tween Tweener::moveZ(Object target, float to, float seconds) const {
    auto channel = axisChannel<&SceneObject::localPosition, &SceneObject::setLocalZ, 2>(target);
    return startTween(owner_, target, std::move(channel), pack(to), seconds);
}

Tween Tweener::moveWorld(Object target, Vec3 to, float seconds) const {
    return startTween(owner_, target, worldPositionChannel(target), pack(to), seconds);
}

Tween Tweener::moveAnchored(Object target, Vec2 to, float seconds) const {
    auto channel = vectorChannel<&SceneObject::anchoredPosition, &SceneObject::setAnchoredPosition>(target);
    return startTween(owner_, target, std::move(channel), pack(to), seconds);
}

Tween Tweener::jump(Object target, Vec3 to, float height, int leaps, float seconds) const {
    TweenChannel channel = localPositionChannel(target);
    channel.blend = [height, leaps](Vec4 start, Vec4 end, float progress) {
        // The fraction restarts at 0 for each leap, and the parabola peaks at `height` when it is
        // 0.5. With 2 leaps of height 3, progress 0.25 adds 3 to y and progress 0.5 adds 0. At
        // progress 1 the fraction is 0 again, so the target lands on `end`.
        const float leap = glm::fract(progress * static_cast<float>(leaps));
        return glm::mix(start, end, progress) + Vec4(0, 4 * height * leap * (1 - leap), 0, 0);
    };
    // The default ease would hurry the first leaps and drag out the last.
    return startTween(owner_, target, std::move(channel), pack(to), seconds).ease(Ease::Linear);
}

Tween Tweener::path(Object target, std::vector<Vec3> worldPoints, float seconds) const {
    // For an empty list the index wraps to the largest `size_t` and `at` throws before a tween is
    // made. The end has to be copied here, since the vector is moved into the blend below.
    const Vec3 end = worldPoints.at(worldPoints.size() - 1);
    TweenChannel channel = worldPositionChannel(target);
    channel.blend = [points = std::move(worldPoints)](Vec4 start, Vec4 /*end*/, float progress) {
        return pack(alongCurve(start, points, progress));
    };
    return startTween(owner_, target, std::move(channel), pack(end), seconds);
}

Tween Tweener::rotate(Object target, Vec3 toDegrees, float seconds) const {
    TweenChannel channel = eulerChannel(target);
    channel.blend = [](Vec4 start, Vec4 end, float progress) {
        // The turn is found per axis and added to the start. From 350 to 10 degrees it is +20, so
        // halfway the angle is 360; a straight blend would pass through 180.
        const Vec3 turn(shortestTurn(start.x, end.x), shortestTurn(start.y, end.y), shortestTurn(start.z, end.z));
        return start + pack(turn) * progress;
    };
    return startTween(owner_, target, std::move(channel), pack(toDegrees), seconds);
}

Tween Tweener::rotateBy(Object target, Vec3 degrees, float seconds) const {
    // Keeps the straight blend, so 720 degrees makes two turns; the blend in `rotate` would
    // shorten that to none.
    return startTween(owner_, target, eulerChannel(target), pack(degrees), seconds).relative();
}

Tween Tweener::scale(Object target, Vec3 to, float seconds) const {
    // `setLocalScale` is overloaded, and an `auto` template argument cannot choose among
    // overloads, so the cast picks the Vec3 one.
    constexpr auto SET_SCALE = static_cast<void (SceneObject::*)(Vec3)>(&SceneObject::setLocalScale);
    return startTween(owner_, target, vectorChannel<&SceneObject::localScale, SET_SCALE>(target), pack(to), seconds);
}

Tween Tweener::resize(Object target, Vec2 to, float seconds) const {
    auto channel = vectorChannel<&SceneObject::size, &SceneObject::setSize>(target);
    return startTween(owner_, target, std::move(channel), pack(to), seconds);
}

Tween Tweener::width(Object target, float to, float seconds) const {
    auto channel = axisChannel<&SceneObject::size, &SceneObject::setWidth, 0>(target);
    return startTween(owner_, target, std::move(channel), pack(to), seconds);
}

Tween Tweener::height(Object target, float to, float seconds) const {
    auto channel = axisChannel<&SceneObject::size, &SceneObject::setHeight, 1>(target);
    return startTween(owner_, target, std::move(channel), pack(to), seconds);
}

Tween Tweener::number(Owner holder, float& field, float to, float seconds) const {
    // The reference stays valid only as long as the field does. Passing `holder` as the target
    // ends the tween with it, so the field must belong to that holder.
    TweenChannel channel{[&field] { return pack(field); }, [&field](Vec4 value) { field = value.x; }};
    return startTween(owner_, holder, std::move(channel), pack(to), seconds);
}

Tween Tweener::color(Owner holder, Color& field, Color to, float seconds) const {
    TweenChannel channel{[&field] { return pack(field); },
                         [&field](Vec4 value) {
                             field = {value.x, value.y, value.z, value.w};
                         }};
    return startTween(owner_, holder, std::move(channel), pack(to), seconds);
}

Tween Tweener::value(float from, float to, float seconds, std::function<void(float)> apply) const {
    TweenChannel channel{[from] { return pack(from); }, [apply = std::move(apply)](Vec4 value) { apply(value.x); }};
    // Nothing is moved, so the owner stands in as the target as well.
    return startTween(owner_, owner_, std::move(channel), pack(to), seconds);
}

Tween Tweener::delay(float seconds, Action action) const {
    // The wait is the tween's duration, not its `delay` setting, and the action is its completion.
    // The channel is empty because there is no value to carry.
    return startTween(owner_, owner_, {}, {}, seconds).unscaled().onComplete(std::move(action));
}

void Tweener::killAll(Kill how) const {
    killTweens([this](const TweenState& tween) { return tween.owner == owner_; }, how);
}

}  // namespace vrillo
