#pragma once

#include <functional>
#include <optional>

#include "engine/tween/tween.h"

namespace vrillo {

/// Every tweened value is carried as four numbers.
struct TweenChannel {
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    /// The value at an eased progress; a straight line when not given.
    std::function<Vec4(Vec4 start, Vec4 end, float progress)> blend;
};

struct TweenState : Tracked {
    TweenState(Owner tweenOwner, Owner tweenTarget) : owner(tweenOwner), target(tweenTarget) {}

    bool live() const { return !ended && owner.alive() && target.alive(); }

    Owner owner;
    Owner target;
    TweenChannel channel;
    Vec4 start{0};
    Vec4 end{0};
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<TweenId> id;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    /// `start` and `end` hold their final values.
    bool resolved = false;
    bool started = false;
    bool ended = false;
    Action onStart;
    Action onUpdate;
    Action onComplete;
};

Tween startTween(Owner owner, Owner target, TweenChannel channel, Vec4 to, float seconds);
/// Kills the running tweens that pass the test, oldest first.
void killTweens(const std::function<bool(const TweenState&)>& matches, Kill how);

}  // namespace vrillo
