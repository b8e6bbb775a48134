/*
 * Plays a clip through mixer voices whose settings are fixed, so a change ends the voice and
 * starts another at the same frame. interrupt stores the position as an anchor, then the setting
 * changes, then carryOn opens the new voice; the position is computed from the settings, so this
 * order matters. It follows the game clock and is not read back from the mixer.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/time.h"

namespace vrillo {
namespace {

std::int64_t currentFrame() {
    return Mixer::frameAt(Time::unscaledNow());
}

/// Also turns a value that is not a number into 0.
template <class T>
T between0And(T limit, T value) {
    return value > 0 ? std::min(value, limit) : 0;
}

}  // namespace

// A 22050 Hz clip at pitch 2 moves on by one clip frame for each mixer frame.
double AudioSource::unboundedPosition() const {
    if (mode_ != Mode::Playing) return anchor_;
    const double step = double{pitch_} * clip_->sampleRate() / Mixer::SAMPLE_RATE;
    return anchor_ + step * static_cast<double>(currentFrame() - anchorFrame_);
}

bool AudioSource::isPlaying() const {
    return mode_ == Mode::Playing && (loop_ || unboundedPosition() < static_cast<double>(clip_->frames()));
}

double AudioSource::position() const {
    if (mode_ != Mode::Playing) return anchor_;
    return isPlaying() ? std::fmod(unboundedPosition(), static_cast<double>(clip_->frames())) : 0;
}

float AudioSource::time() const {
    return clip_ ? static_cast<float>(position() / clip_->sampleRate()) : 0;
}

void AudioSource::interrupt() {
    // Both the end and the position are computed from the old anchor, so they are taken before it
    // moves. An ended clip must become Stopped here, or carryOn would start it again from 0.
    const bool ended = mode_ == Mode::Playing && !isPlaying();
    anchor_ = position();
    anchorFrame_ = currentFrame();
    if (ended) mode_ = Mode::Stopped;
    if (voice_ != 0) Audio::mixer().stop(std::exchange(voice_, 0), anchorFrame_);
}

void AudioSource::carryOn() {
    // At volume 0 the position still moves on without a voice, so the sound later returns where
    // the clip would be by then.
    if (mode_ != Mode::Playing || pitch_ == 0 || volume_ == 0) return;
    voice_ = Audio::mixer().start({clip_, anchor_, pitch_, volume_, loop_}, anchorFrame_);
}

template <class T>
void AudioSource::change(T& setting, T value) {
    if (setting == value) return;
    interrupt();
    setting = value;
    carryOn();
}

void AudioSource::setClip(ClipRef clip) {
    // The old clip must still be there, since its rate and length give the position.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!clip_ || isPlaying()) return;
    interrupt();
    mode_ = Mode::Playing;
    carryOn();
}

void AudioSource::stop() {
    interrupt();
    mode_ = Mode::Stopped;
    anchor_ = 0;
}

void AudioSource::pause() {
    // The mode is itself the setting: interrupt still sees Playing, and carryOn then sees Paused
    // and opens no voice.
    if (isPlaying()) change(mode_, Mode::Paused);
}

void AudioSource::unPause() {
    if (mode_ == Mode::Paused) play();
}

void AudioSource::seek(double seconds) {
    if (!clip_) return;
    interrupt();
    anchor_ = std::round(between0And(clip_->seconds(), seconds) * clip_->sampleRate());
    carryOn();
}

void AudioSource::setVolume(float volume) {
    change(volume_, between0And(1.0F, volume));
}

void AudioSource::setPitch(float pitch) {
    change(pitch_, between0And(MAX_PITCH, pitch));
}

void AudioSource::setLoop(bool loop) {
    change(loop_, loop);
}

void AudioSource::outputSamples(std::span<float> samples, int channel) const {
    std::fill(samples.begin(), samples.end(), 0.0F);
    if (!isPlaying()) return;
    const int channels = clip_->channels();
    std::vector<float> frames(samples.size() * channels);
    // At position 1000, 256 samples are frames 744 to 999. Before the clip's start lies silence,
    // or its end when looped.
    clip_->read(timeSamples() - std::ssize(samples), frames, loop_);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = frames[index * channels + std::clamp(channel, 0, channels - 1)] * volume_;
    }
}

void AudioSource::spectrum(std::span<float> bins, int channel, SpectrumWindow window) const {
    std::vector<float> samples(2 * bins.size());
    outputSamples(samples, channel);
    computeSpectrum(samples, window, bins);
}

}  // namespace vrillo
