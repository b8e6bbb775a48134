#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mp3.h"

namespace vrillo {
namespace {

constexpr std::int64_t BLOCK_FRAMES = 2048;
/// Enough that a spectrum or a cross-fade finds what the mixer has just played, without a seek.
constexpr std::size_t KEPT_BLOCKS = 16;

class Mp3Clip : public AudioClip {
public:
    explicit Mp3Clip(Mp3Decoder decoder)
        : AudioClip(decoder.sampleRate(), decoder.channels(), decoder.frames()), decoder_(std::move(decoder)) {
        for (Block& block : blocks_) block.samples.resize(BLOCK_FRAMES * channels());
    }

private:
    struct Block {
        std::int64_t number = -1;
        std::vector<float> samples;
    };

    void readInside(std::int64_t first, std::span<float> samples) const override {
        const std::lock_guard lock(mutex_);
        while (!samples.empty()) {
            const auto rest = decoded(first / BLOCK_FRAMES).subspan(first % BLOCK_FRAMES * channels());
            const std::size_t count = std::min(rest.size(), samples.size());
            std::copy_n(rest.begin(), count, samples.begin());
            samples = samples.subspan(count);
            first += static_cast<std::int64_t>(count) / channels();
        }
    }

    std::span<const float> decoded(std::int64_t number) const {
        Block& block = blocks_[number % KEPT_BLOCKS];
        if (block.number == number) return block.samples;

        const bool found = number == nextBlock_ || decoder_.seek(number * BLOCK_FRAMES);
        const auto count = static_cast<std::int64_t>(found ? decoder_.read(block.samples) : 0);
        std::fill(block.samples.begin() + count * channels(), block.samples.end(), 0.0F);
        block.number = number;
        nextBlock_ = count == BLOCK_FRAMES ? number + 1 : -1;
        return block.samples;
    }

    mutable std::mutex mutex_;
    mutable Mp3Decoder decoder_;
    mutable std::array<Block, KEPT_BLOCKS> blocks_;
    /// The block at which the decoder stands.
    mutable std::int64_t nextBlock_ = 0;
};

}  // namespace

ClipRef AudioClip::fromMp3(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    if (!bytes) return nullptr;
    auto decoder = Mp3Decoder::open(std::make_shared<const Bytes>(std::move(*bytes)));
    return decoder ? std::make_shared<Mp3Clip>(std::move(*decoder)) : nullptr;
}

}  // namespace vrillo
