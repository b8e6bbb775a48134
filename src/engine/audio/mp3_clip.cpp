#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mp3.h"

namespace vrillo {
namespace {

constexpr std::int64_t BLOCK_FRAMES = 2048;
/// About a second at 44.1 kHz. The start of the song is decoded with the clip and kept, since runs, their laps and
/// restarts, and previews begin there.
constexpr std::int64_t HEAD_BLOCKS = 22;
/// About five seconds at 44.1 kHz, decoded ahead of the latest read: a disk may stall for that long unheard.
constexpr std::int64_t AHEAD_BLOCKS = 108;
/// Kept behind the latest read, for a spectrum of the latest 4096 frames and for the resampler's reach.
constexpr std::int64_t BEHIND_BLOCKS = 3;
constexpr std::int64_t RING_BLOCKS = BEHIND_BLOCKS + AHEAD_BLOCKS;
/// Decoded before a block that is sought. In a quiet stretch an MPEG frame may draw on the bits of the five before it,
/// so a seek alone may give a little less than a straight decoding; after these the two are the same.
constexpr std::int64_t RUN_IN_BLOCKS = 6;

/// Decodes its file as it is played. A thread of its own keeps the blocks around the latest read decoded, so that the
/// file is never held in memory and a reader need not wait for the disk.
class Mp3Clip : public AudioClip {
public:
    explicit Mp3Clip(Mp3Decoder decoder)
        : AudioClip(decoder.sampleRate(), decoder.channels(), decoder.frames()),
          decoder_(std::move(decoder)),
          blocks_((frames() + BLOCK_FRAMES - 1) / BLOCK_FRAMES),
          head_(std::min(blocks_, HEAD_BLOCKS) * blockSize()),
          passedOver_(blockSize()) {
        for (std::int64_t number = 0; number < std::min(blocks_, HEAD_BLOCKS); ++number) {
            decode(number, headBlock(number));
        }
        if (blocks_ <= HEAD_BLOCKS) return;
        ring_.resize(RING_BLOCKS);
        for (Block& block : ring_) block.samples.resize(blockSize());
        worker_ = std::jthread([this](const std::stop_token& stop) { decodeAhead(stop); });
        pthread_setname_np(worker_.native_handle(), "music stream");
    }

private:
    struct Block {
        /// Nothing, or a block being decoded, is -1.
        std::int64_t number = -1;
        std::vector<float> samples;
    };

    std::size_t blockSize() const { return BLOCK_FRAMES * channels(); }
    std::span<float> headBlock(std::int64_t number) {
        return std::span(head_).subspan(number * blockSize(), blockSize());
    }

    // What readers do, on any thread.

    void readInside(std::int64_t first, std::span<float> samples, Unready unready) const override {
        std::unique_lock lock(mutex_);
        follow(first / BLOCK_FRAMES);
        while (!samples.empty()) {
            const std::size_t offset = first % BLOCK_FRAMES * channels();
            const std::size_t count = std::min(blockSize() - offset, samples.size());
            const auto block = decoded(first / BLOCK_FRAMES, lock, unready);
            if (block.empty()) {
                std::fill_n(samples.begin(), count, 0.0F);
            } else {
                std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(offset), count, samples.begin());
            }
            samples = samples.subspan(count);
            first += static_cast<std::int64_t>(count) / channels();
        }
    }

    void cue(std::int64_t first) const override {
        const std::lock_guard lock(mutex_);
        follow(first / BLOCK_FRAMES);
    }

    void follow(std::int64_t number) const {
        if (number == latest_) return;
        latest_ = number;
        wanted_.notify_one();
    }

    /// Empty when it is not ready and may not be waited for.
    std::span<const float> decoded(std::int64_t number, std::unique_lock<std::mutex>& lock, Unready unready) const {
        if (number < HEAD_BLOCKS) return std::span(head_).subspan(number * blockSize(), blockSize());
        if (const Block* block = holding(number)) return block->samples;
        if (unready == Unready::Silence) return {};

        awaited_.push_back(number);
        wanted_.notify_one();
        const Block* block = nullptr;
        made_.wait(lock, [&] { return (block = holding(number)) != nullptr; });
        awaited_.erase(std::ranges::find(awaited_, number));
        return block->samples;
    }

    const Block* holding(std::int64_t number) const {
        const Block& block = ring_[number % RING_BLOCKS];
        return block.number == number ? &block : nullptr;
    }

    // What the clip's thread does, under the lock unless it says otherwise.

    /// From just behind the latest read to far ahead of it.
    std::pair<std::int64_t, std::int64_t> window() const {
        return {std::max(HEAD_BLOCKS, latest_ - BEHIND_BLOCKS), std::min(blocks_, latest_ + AHEAD_BLOCKS)};
    }

    /// Its slot may take it: it is not there yet, and no reader waits for what the slot holds.
    bool free(std::int64_t number) const {
        const std::int64_t held = ring_[number % RING_BLOCKS].number;
        return held != number && std::ranges::find(awaited_, held) == awaited_.end();
    }

    bool wantedBlock(std::int64_t number) const {
        const auto [from, to] = window();
        const bool awaited = std::ranges::find(awaited_, number) != awaited_.end();
        return free(number) && (awaited || (number >= from && number < to));
    }

    /// The next block to make, or -1: those that readers wait for outside the window first, then the window in order.
    std::int64_t nextToMake() const {
        const auto [from, to] = window();
        for (const std::int64_t number : awaited_) {
            if ((number < from || number >= to) && free(number)) return number;
        }
        for (std::int64_t number = from; number < to; ++number) {
            if (free(number)) return number;
        }
        return -1;
    }

    struct Step {
        std::int64_t block;
        std::optional<std::int64_t> seekTo;
    };

    /// The block to decode on the way to `target`. Near it, or in the window before it, the decoder goes on from where
    /// it stands; elsewhere it seeks to a little before it, or to it when the decoding ended on the way there before.
    Step nextStep(std::int64_t target) const {
        const auto [from, to] = window();
        const bool near = target - decoderAt_ <= RUN_IN_BLOCKS || (decoderAt_ >= from && target < to);
        if (decoderAt_ >= 0 && decoderAt_ <= target && near) return {decoderAt_, std::nullopt};
        const std::int64_t start =
            target == cutShortBefore_ ? target : std::max<std::int64_t>(0, target - RUN_IN_BLOCKS);
        return {start, start};
    }

    void decodeAhead(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
            std::int64_t target = -1;
            wanted_.wait(lock, stop, [&] { return (target = nextToMake()) >= 0; });
            if (stop.stop_requested()) return;
            const auto [number, seekTo] = nextStep(target);
            // Readers leave a block alone while it has no number.
            Block* block = wantedBlock(number) ? &ring_[number % RING_BLOCKS] : nullptr;
            if (block) block->number = -1;

            lock.unlock();
            if (seekTo) decoderAt_ = decoder_.seek(*seekTo * BLOCK_FRAMES) ? *seekTo : -1;
            decode(number, block ? std::span(block->samples) : std::span(passedOver_));
            lock.lock();

            if (decoderAt_ < 0 && number < target) cutShortBefore_ = target;
            if (block) block->number = number;
            made_.notify_all();
        }
    }

    /// Unlocked: no reader touches the decoder or these samples meanwhile. Silence where the decoder cannot go.
    void decode(std::int64_t number, std::span<float> samples) {
        const auto count = static_cast<std::int64_t>(number == decoderAt_ ? decoder_.read(samples) : 0);
        std::fill(samples.begin() + count * channels(), samples.end(), 0.0F);
        decoderAt_ = count == BLOCK_FRAMES ? number + 1 : -1;
    }

    Mp3Decoder decoder_;
    /// The block at which the decoder stands, or -1.
    std::int64_t decoderAt_ = 0;
    /// A block to which the decoder did not get through the ones before it, so that it seeks to the block itself.
    std::int64_t cutShortBefore_ = -1;
    std::int64_t blocks_;
    std::vector<float> head_;
    /// Where the clip's thread decodes blocks that it only passes through.
    std::vector<float> passedOver_;

    mutable std::mutex mutex_;
    /// Tells the clip's thread that reading has moved or that a reader waits.
    mutable std::condition_variable_any wanted_;
    /// Tells waiting readers that a block is ready.
    mutable std::condition_variable made_;
    mutable std::vector<Block> ring_;
    mutable std::vector<std::int64_t> awaited_;
    /// The first block of the latest read.
    mutable std::int64_t latest_ = 0;
    std::jthread worker_;  // Last, so that it ends before the fields above go.
};

}  // namespace

ClipRef AudioClip::fromMp3(const std::filesystem::path& path) {
    auto decoder = Mp3Decoder::open(path);
    return decoder ? std::make_shared<Mp3Clip>(std::move(*decoder)) : nullptr;
}

}  // namespace vrillo
