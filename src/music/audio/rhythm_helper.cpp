/*
 * Measures the loudest inspected bin of the audio source's spectrum and raises a pulse when it
 * comes near a slowly sinking maximum. `analysis` picks which of the two frame callbacks runs
 * `listen`, so one frame measures at most once. Between pulses `remainingTime_` holds back the
 * next measurement.
 */
#include "music/audio/rhythm_helper.h"

#include <algorithm>

#include "engine/base/state.h"
#include "engine/base/time.h"

namespace vrillo {
namespace {

/// Of the maximum.
constexpr float PULSE_SHARE = 0.75f;
/// Of `maxInterval`, in each step.
constexpr float DECAY_SHARE = 0.05f;
/// Seconds of playback in which the maximum settles and nothing is raised.
constexpr float SETTLING_TIME = 1;

struct RhythmState {
    Handle<RhythmHelper> instance;
    Signal<float> onRhythmHandle;
};

}  // namespace

Handle<RhythmHelper> RhythmHelper::instance() {
    return state<RhythmState>().instance;
}

Signal<float>& RhythmHelper::OnRhythmHandle() {
    return state<RhythmState>().onRhythmHandle;
}

void RhythmHelper::onCreate() {
    state<RhythmState>().instance = this;
}

void RhythmHelper::onFrame() {
    if (analysis == AnalysisIn::Frame) listen();
}

void RhythmHelper::onLateFrame() {
    if (analysis == AnalysisIn::LateFrame) listen();
}

void RhythmHelper::listen() {
    if (remainingTime_ <= 0) {
        const float value = measure();
        maxValue_ = std::max(maxValue_, value);
        // The maximum already includes this value, so a positive new maximum passes at once. With
        // a maximum of 4, a value has to exceed 3.
        if (value > PULSE_SHARE * maxValue_) {
            // The pause also starts while playback is still settling, when no pulse goes out.
            remainingTime_ = maxInterval;
            if (audioSource && audioSource->time() > SETTLING_TIME) {
                OnRhythm();
                OnRhythmHandle()(value);
            }
            return;
        }
    }
    // At the defaults the maximum sinks by 0.05 * 0.05 = 0.0025 per call, during the pause too.
    maxValue_ = std::max(minValue, maxValue_ - maxInterval * DECAY_SHARE);
    remainingTime_ -= Time::delta();
}

float RhythmHelper::measure() {
    if (!audioSource || !audioSource->clip() || audioSource->volume() <= 0) return minValue;
    spectrum_.resize(channelValue);
    audioSource->spectrum(spectrum_, 0, method);
    float peak = 0;
    // The last index read is (`spectrumQuantity` / 2 - 1) * `musicDataScale`, or 63 * 5 = 315 at
    // the defaults. It must stay below `channelValue`, or `at` throws.
    for (int i = 0; i < spectrumQuantity / 2; ++i) peak = std::max(peak, spectrum_.at(i * musicDataScale));
    return peak * sensibility;
}

}  // namespace vrillo
