/*
 * Wraps a decoder, or another stream, in a `SampleStream` whose `read` function owns its source.
 * Copies of a stream share that source and so its position: what one copy reads, the others no
 * longer get. Resampling is done on demand, a block at a time, as the reader asks for samples.
 */
#include "music/analysis/sample_stream.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/rate_converter.h"
#include "engine/base/log.h"

namespace vrillo {
namespace {

/// Frames read from the source at a time.
constexpr std::size_t BLOCK_FRAMES = 4096;

class ResampledSource {
public:
    ResampledSource(SampleStream source, std::unique_ptr<RateConverter> converter)
        : source_(std::move(source)), converter_(std::move(converter)), block_(BLOCK_FRAMES * source_.channels) {}

    // Counts single values while filling and divides by the channels at the end. The result falls
    // short of the buffer only when the source has run out.
    std::size_t read(std::span<float> buffer) {
        std::size_t filled = 0;
        while (filled < buffer.size() && refill()) {
            const std::size_t count = std::min(ready_.size(), buffer.size() - filled);
            std::ranges::copy(ready_.first(count), buffer.begin() + static_cast<std::ptrdiff_t>(filled));
            ready_ = ready_.subspan(count);
            filled += count;
        }
        return filled / source_.channels;
    }

private:
    /// False once all has been given.
    bool refill() {
        // Repeats because a block may yield no output yet. The empty block at the end goes to the
        // converter too, so anything it returns for that is still read.
        while (ready_.empty() && !ended_) {
            const std::size_t frames = source_.read(block_);
            ended_ = frames == 0;
            ready_ = converter_->convert(std::span(block_).first(frames * source_.channels));
        }
        return !ready_.empty();
    }

    // Declared before `block_`, whose size is computed from this member's channel count.
    SampleStream source_;
    std::unique_ptr<RateConverter> converter_;
    std::vector<float> block_;
    /// Converted and not yet read; it lies in the converter's buffer.
    std::span<const float> ready_;
    bool ended_ = false;
};

}  // namespace

SampleStream SampleStream::of(Mp3Decoder decoder) {
    // `std::function` needs a copyable target, which a shared pointer gives whatever the decoder
    // allows.
    const auto shared = std::make_shared<Mp3Decoder>(std::move(decoder));
    return {shared->sampleRate(), shared->channels(), shared->frames(),
            [shared](std::span<float> buffer) { return shared->read(buffer); }};
}

SampleStream SampleStream::resampled(SampleStream stream, int frequency) {
    // A default stream, with frequency 0 and no `read`, leaves here and never reaches the division
    // below.
    if (stream.frequency == frequency || !stream.read) return stream;
    auto converter = RateConverter::open(stream.channels, stream.frequency, frequency);
    if (!converter) {
        logError("Audio at {} Hz cannot be brought to {} Hz", stream.frequency, frequency);
        return stream;
    }
    const int channels = stream.channels;
    // Multiplies first to keep precision: 480000 samples at 48000 Hz become 441000 at 44100 Hz.
    const std::int64_t samples = stream.samples * frequency / stream.frequency;
    const auto source = std::make_shared<ResampledSource>(std::move(stream), std::move(converter));
    return {frequency, channels, samples, [source](std::span<float> buffer) { return source->read(buffer); }};
}

}  // namespace vrillo
