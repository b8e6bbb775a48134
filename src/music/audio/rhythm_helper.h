#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "music/analysis/analysis_in.h"

namespace vrillo {

/// Listens to an audio source and raises a pulse whenever the spectrum's peak comes close to its recent maximum.
class RhythmHelper : public Component {
public:
    /// The newest one.
    static Handle<RhythmHelper> instance();
    /// The pulses of every `RhythmHelper`, with their value.
    static Signal<float>& OnRhythmHandle();
    Signal<> OnRhythm;

    Handle<AudioSource> audioSource;
    AnalysisIn analysis = AnalysisIn::LateFrame;
    SpectrumWindow method = SpectrumWindow::Blackman;
    /// The length of the spectrum.
    int channelValue = 2048;
    /// Half as many bins are inspected, `musicDataScale` apart.
    int spectrumQuantity = 128;
    int musicDataScale = 5;
    /// The pause after a pulse in seconds. It also sets how fast the maximum decays.
    float maxInterval = 0.05f;
    float sensibility = 5;
    /// The floor of the maximum, and the value when there is nothing to hear.
    float minValue = 1.5f;

    void onCreate() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    void listen();
    float measure();

    float maxValue_ = 0;
    float remainingTime_ = 0;
    std::vector<float> spectrum_;
};

}  // namespace vrillo
