/*
 * Sums voices into a block of float stereo frames, bends the peaks and writes 16-bit samples.
 * start and stop only note frames on the time line; mix turns them into placement and fades, then
 * moves position_ on. One mutex guards this state, and the private helpers expect it to be held.
 * Clips of finished voices wait in ended_ until skipTo releases them.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

namespace vrillo {
namespace {

/// 4 ms: long enough to hide an edge, short enough not to be heard as a fade.
constexpr std::int64_t FADE_FRAMES = 176;
/// In seconds. Shorter clips are effects, whose beginning matters more than their place in time.
constexpr double LONG_CLIP = 5;

/// Up to this level the limiter changes nothing; louder peaks are bent to stay under the ceiling.
constexpr float LIMITER_KNEE = 0.9F;
constexpr float LIMITER_CEILING = 0.99F;
/// Per frame; a time constant of about 0.1 s.
constexpr float LIMITER_RELEASE = 0.99977F;

float fadeShare(std::int64_t frames) {
    return static_cast<float>(std::clamp<std::int64_t>(frames, 0, FADE_FRAMES)) / FADE_FRAMES;
}

float limiterGain(float peak) {
    if (peak <= LIMITER_KNEE) return 1;
    constexpr float ROOM = LIMITER_CEILING - LIMITER_KNEE;
    const float excess = peak - LIMITER_KNEE;
    // Bends smoothly from the knee towards the ceiling: a peak of 0.99 has an excess equal to the
    // room, 0.09, and comes out at 0.945.
    return (LIMITER_KNEE + ROOM * excess / (ROOM + excess)) / peak;
}

// A value of 1 would give 32768, which does not fit; the limiter's ceiling keeps it to about
// 32440.
std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lrint(value * 32768));
}

}  // namespace

double Mixer::Voice::step() const {
    return double{playback.pitch} * playback.clip->sampleRate() / SAMPLE_RATE;
}

double Mixer::Voice::positionAt(std::int64_t frame) const {
    return playback.position + step() * static_cast<double>(frame - start);
}

float Mixer::Voice::gainAt(std::int64_t frame) const {
    // A start at the clip's very beginning keeps its attack. Further in, the fade-in mirrors the
    // fade-out of a voice stopped at the same frame, so their shares add up to 1.
    const float in = playback.position > 0 ? fadeShare(frame - start) : 1;
    const float out = stop ? 1 - fadeShare(frame - *stop) : 1;
    return playback.volume * in * out;
}

bool Mixer::Voice::isOverAt(std::int64_t frame) const {
    if (stop && (*stop <= start || frame >= *stop + FADE_FRAMES)) return true;
    return !playback.loop && positionAt(frame) >= static_cast<double>(playback.clip->frames());
}

Mixer::VoiceId Mixer::start(Playback playback, std::int64_t frame) {
    const std::lock_guard lock(mutex_);
    Voice voice{++lastId_, std::move(playback), frame};
    if (frame < position_) {
        // Started for frame 1000 but mixed up to 1500, a long 44100 Hz clip at pitch 1 skips 500
        // frames. This needs the old start, so it comes before the next line.
        if (voice.playback.clip->seconds() >= LONG_CLIP) voice.playback.position = voice.positionAt(position_);
        voice.start = position_;
    }
    voice.playback.clip->cue(static_cast<std::int64_t>(voice.playback.position));
    voices_.push_back(std::move(voice));
    return lastId_;
}

void Mixer::stop(VoiceId voice, std::int64_t frame) {
    const std::lock_guard lock(mutex_);
    for (Voice& candidate : voices_) {
        // What is mixed cannot be changed, so a late stop fades from the next frame on.
        if (candidate.id == voice && !candidate.stop) candidate.stop = std::max(frame, position_);
    }
    // The place stays; this only sweeps out voices that are already over, such as one stopped
    // before it began.
    moveTo(position_);
}

void Mixer::mix(std::span<std::int16_t> samples, Unready unready) {
    const std::lock_guard lock(mutex_);
    sum_.assign(samples.size() / CHANNELS, {});
    for (const Voice& voice : voices_) add(voice, unready);
    limitInto(samples);
    moveTo(position_ + std::ssize(sum_));
}

void Mixer::add(const Voice& voice, Unready unready) {
    const std::int64_t first = std::max(position_, voice.start);
    std::int64_t end = position_ + std::ssize(sum_);
    if (voice.stop) end = std::min(end, *voice.stop + FADE_FRAMES);
    if (first >= end) return;

    voiceFrames_.resize(end - first);
    resampler_.read(*voice.playback.clip, voice.playback.loop, voice.positionAt(first), voice.step(), voiceFrames_,
                    unready);
    for (std::int64_t frame = first; frame < end; ++frame) {
        const float gain = voice.gainAt(frame);
        sum_[frame - position_].left += voiceFrames_[frame - first].left * gain;
        sum_[frame - position_].right += voiceFrames_[frame - first].right * gain;
    }
}

void Mixer::limitInto(std::span<std::int16_t> samples) {
    auto next = samples.begin();
    for (const StereoFrame& frame : sum_) {
        // The envelope jumps to a louder peak within the same frame and sinks slowly afterwards.
        // Both channels share its gain, which keeps their balance.
        envelope_ = std::max({std::abs(frame.left), std::abs(frame.right), envelope_ * LIMITER_RELEASE, LIMITER_KNEE});
        const float gain = limiterGain(envelope_);
        *next++ = toSample(frame.left * gain);
        *next++ = toSample(frame.right * gain);
    }
}

void Mixer::skipTo(std::int64_t frame) {
    std::unique_lock lock(mutex_);
    if (frame > position_) moveTo(frame);
    letGoOfEnded(lock);
}

void Mixer::letGoOfEnded(std::unique_lock<std::mutex>& lock) {
    // One at a time and unlocked, so that the device is not held up; the list keeps its room.
    while (!ended_.empty()) {
        // Taken off the list before unlocking, since another thread may add to it meanwhile.
        ClipRef clip = std::move(ended_.back());
        ended_.pop_back();
        lock.unlock();
        clip.reset();
        lock.lock();
    }
}

void Mixer::seek(std::int64_t frame) {
    const std::lock_guard lock(mutex_);
    moveTo(frame);
}

void Mixer::moveTo(std::int64_t frame) {
    position_ = frame;
    for (Voice& voice : voices_) {
        // Moving the clip out leaves an empty pointer, which marks the voice for removal below.
        if (voice.isOverAt(frame)) ended_.push_back(std::move(voice.playback.clip));
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.playback.clip; });
}

std::int64_t Mixer::position() const {
    const std::lock_guard lock(mutex_);
    return position_;
}

}  // namespace vrillo
