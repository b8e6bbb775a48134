/*
 * Runs every tween from one list. `startTween` adds a state and returns a `Tween`, whose chained
 * methods set fields of that state through a handle. `Tweens::step` advances the live ones: after
 * its delay a tween begins, reads its start value, and then writes a blended value through its
 * channel at each step. Ending a tween only marks it; the sweep at the end of the step frees it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <memory_resource>

#include "engine/base/state.h"
#include "engine/base/time.h"
#include "engine/tween/tween_state.h"

namespace vrillo {
namespace {

/// Keeps a tween of a whole number of frames from slipping by one through rounding.
constexpr double TIME_TOLERANCE = 1e-5;

/// Tweens come and go all the time, so their memory is used again.
struct TweenList {
    struct Recycle {
        std::pmr::memory_resource* memory;
        void operator()(TweenState* tween) const { std::pmr::polymorphic_allocator<>(memory).delete_object(tween); }
    };

    TweenState& add(Owner owner, Owner target) {
        auto* tween = std::pmr::polymorphic_allocator<>(&memory).new_object<TweenState>(owner, target);
        return *tweens.emplace_back(tween, Recycle{&memory});
    }

    // Declared before the list so that it is destroyed after it: the tweens give their memory back
    // to this pool.
    std::pmr::unsynchronized_pool_resource memory;
    std::vector<std::unique_ptr<TweenState, Recycle>> tweens;
};

// Fixes both ends once. A relative tween by 3 that finds 5 runs from 5 to 8. After `from` has
// resolved a tween, `begin` does not read again.
void resolve(TweenState& tween) {
    if (std::exchange(tween.resolved, true) || !tween.channel.read) return;
    tween.start = tween.channel.read();
    if (tween.relative) tween.end += tween.start;
}

void begin(TweenState& tween) {
    tween.started = true;
    // Before the start value is read, so the action can still change where the tween starts.
    callIfSet(std::move(tween.onStart));
    resolve(tween);
    // Until now `duration` has held a speed: a distance of 10 at speed 5 becomes 2 seconds. This
    // needs both ends resolved. A speed of 0 gives 0, which completes at once.
    if (tween.speedBased)
        tween.duration = tween.duration > 0 ? glm::distance(tween.start, tween.end) / tween.duration : 0;
}

void show(const TweenState& tween, int pass, float progress) {
    // Odd passes of a yoyo mirror the progress before the easing: a quarter into pass 1 shows the
    // curve at 0.75.
    const bool backwards = tween.loopKind == Loop::Yoyo && pass % 2 == 1;
    const float t = eased(tween.ease, backwards ? 1 - progress : progress);
    const TweenChannel& channel = tween.channel;
    if (channel.write) {
        channel.write(channel.blend ? channel.blend(tween.start, tween.end, t) : glm::mix(tween.start, tween.end, t));
    }
    if (tween.onUpdate) tween.onUpdate();
}

void complete(TweenState& tween) {
    // The last pass decides the final value: a yoyo of two loops ends on pass 1, backwards, at its
    // start value. Counts below one are shown as a single pass.
    show(tween, std::max(tween.loops, 1) - 1, 1);
    // The update action in `show` may have killed the tween, and then `onComplete` is not called.
    if (std::exchange(tween.ended, true)) return;
    callIfSet(std::move(tween.onComplete));
}

void advance(TweenState& tween) {
    const float delta = tween.unscaled ? Time::unscaledDelta() : Time::delta();
    tween.elapsed += delta;
    const double time = tween.elapsed - tween.delay;
    if (time + TIME_TOLERANCE < 0) return;
    if (!tween.started) begin(tween);
    // The start action may have ended it.
    if (!tween.live()) return;

    // A tween without duration cannot loop forever; it completes below, which also keeps the
    // division from meeting a zero.
    const bool endless = tween.loops == Tween::FOREVER && tween.duration > 0;
    if (!endless && time + TIME_TOLERANCE >= static_cast<double>(tween.duration) * tween.loops) {
        complete(tween);
        return;
    }
    // The tolerance lets a tween begin slightly early, so a time just below 0 counts as 0.
    const double passes = std::max(time, 0.0) / tween.duration;
    // At 5 seconds into passes of 2 seconds, `passes` is 2.5: pass 2, halfway.
    show(tween, static_cast<int>(passes), static_cast<float>(passes - std::floor(passes)));
}

void kill(TweenState& tween, Kill how) {
    if (how == Kill::Completing && tween.live()) {
        // Even during the delay, the ends must be resolved before the final value can be shown.
        if (!tween.started) begin(tween);
        complete(tween);
    }
    // Only a mark, as the call may come from one of the tween's own actions while its state is in
    // use.
    tween.ended = true;
}

template <class Field, class Value>
Tween with(Handle<TweenState> tween, Field TweenState::*field, Value&& value) {
    // With the tween gone, the setting is dropped and the chain goes on without effect.
    if (tween) (*tween).*field = std::forward<Value>(value);
    return Tween(tween);
}

}  // namespace

Tween startTween(Owner owner, Owner target, TweenChannel channel, Vec4 to, float seconds) {
    TweenState& tween = state<TweenList>().add(owner, target);
    tween.channel = std::move(channel);
    tween.end = to;
    tween.duration = std::max(seconds, 0.0F);
    return Tween(&tween);
}

void killTweens(const std::function<bool(const TweenState&)>& matches, Kill how) {
    const auto& tweens = state<TweenList>().tweens;
    // By index, since actions run by a completing kill may add tweens; those are not matched.
    // Slots can be null while `step` sweeps.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i] && matches(*tweens[i])) kill(*tweens[i], how);
    }
}

Tween Tween::ease(Ease curve) const {
    return with(state_, &TweenState::ease, curve);
}

Tween Tween::delay(float seconds) const {
    return with(state_, &TweenState::delay, seconds);
}

Tween Tween::loops(int count, Loop kind) const {
    with(state_, &TweenState::loops, count);
    return with(state_, &TweenState::loopKind, kind);
}

Tween Tween::relative() const {
    return with(state_, &TweenState::relative, true);
}

Tween Tween::from() const {
    // Resolves now and swaps the ends, so the target jumps to the given value at once, even before
    // a delay. `relative` must come earlier in the chain, because the ends are resolved only once.
    if (!running()) return *this;
    resolve(*state_);
    std::swap(state_->start, state_->end);
    show(*state_, 0, 0);
    return *this;
}

Tween Tween::speedBased() const {
    return with(state_, &TweenState::speedBased, true);
}

Tween Tween::unscaled() const {
    return with(state_, &TweenState::unscaled, true);
}

Tween Tween::id(TweenId id) const {
    return with(state_, &TweenState::id, id);
}

Tween Tween::onStart(Action action) const {
    return with(state_, &TweenState::onStart, std::move(action));
}

Tween Tween::onUpdate(Action action) const {
    return with(state_, &TweenState::onUpdate, std::move(action));
}

Tween Tween::onComplete(Action action) const {
    return with(state_, &TweenState::onComplete, std::move(action));
}

bool Tween::running() const {
    return state_ && state_->live();
}

void Tween::kill(Kill how) const {
    if (state_) vrillo::kill(*state_, how);
}

void Tweens::kill(TweenId id, Kill how) {
    killTweens([id](const TweenState& tween) { return tween.id == id; }, how);
}

void Tweens::killOn(Owner target, Kill how) {
    killTweens([target](const TweenState& tween) { return tween.target == target; }, how);
}

std::size_t Tweens::count() {
    const auto& tweens = state<TweenList>().tweens;
    // Ended tweens that still await the sweep are left out.
    return std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) { return tween && tween->live(); });
}

void Tweens::step() {
    auto& tweens = state<TweenList>().tweens;
    // Tweens started by an action wait for the next step.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        try {
            if (tween.live()) advance(tween);
        } catch (...) {
            // A callback that throws ends its own tween; the others still advance.
            tween.ended = true;
            logCurrentException();
        }
    }
    // What a callback captured may touch the list as it goes, so each tween leaves the list first.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i]->live()) tweens[i].reset();
    }
    std::erase(tweens, nullptr);
}

}  // namespace vrillo
