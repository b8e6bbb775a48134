#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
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

/// Decodes its file as it is played. A thread of its own keeps the blocks around the latest read decoded, so that
/// the file is never held in memory and a reader need not wait for the disk.
class Mp3Clip : public AudioClip {
public:
    explicit Mp3Clip(Mp3Decoder decoder)
        : AudioClip(decoder.sampleRate(), decoder.channels(), decoder.frames()),
          decoder_(std::move(decoder)),
          blocks_((frames() + BLOCK_FRAMES - 1) / BLOCK_FRAMES),
          head_(std::min(blocks_, HEAD_BLOCKS) * blockSize()) {
        for (std::int64_t number = 0; number * BLOCK_FRAMES * channels() < std::ssize(head_); ++number) {
            decode(number, std::span(head_).subspan(number * blockSize(), blockSize()));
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

    void follow(std::int64_t number) const {
        if (number == latest_) return;
        latest_ = number;
        wanted_.notify_one();
    }

    /// The next block to decode, or -1: those that readers wait for first, then those ahead of the latest read, then
    /// those just behind it.
    std::int64_t nextToDecode() const {
        // A block that a reader waits for is not replaced before the reader has it.
        const auto free = [this](std::int64_t number) {
            const std::int64_t held = ring_[number % RING_BLOCKS].number;
            return held != number && std::ranges::find(awaited_, held) == awaited_.end();
        };
        for (const std::int64_t number : awaited_) {
            if (free(number)) return number;
        }
        const auto missing = [&](std::int64_t from, std::int64_t to) {
            for (std::int64_t number = std::max(from, HEAD_BLOCKS); number < std::min(to, blocks_); ++number) {
                if (free(number)) return number;
            }
            return std::int64_t{-1};
        };
        const std::int64_t ahead = missing(latest_, latest_ + AHEAD_BLOCKS);
        return ahead >= 0 ? ahead : missing(latest_ - BEHIND_BLOCKS, latest_);
    }

    void decodeAhead(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
            std::int64_t number = -1;
            wanted_.wait(lock, stop, [&] { return (number = nextToDecode()) >= 0; });
            if (stop.stop_requested()) return;
            // Readers leave a block alone while it has no number.
            Block& block = ring_[number % RING_BLOCKS];
            block.number = -1;
            lock.unlock();
            decode(number, block.samples);
            lock.lock();
            block.number = number;
            made_.notify_all();
        }
    }

    /// On the clip's own thread once it runs.
    void decode(std::int64_t number, std::span<float> samples) {
        const bool found = number == decoderAt_ || decoder_.seek(number * BLOCK_FRAMES);
        const auto count = static_cast<std::int64_t>(found ? decoder_.read(samples) : 0);
        std::fill(samples.begin() + count * channels(), samples.end(), 0.0F);
        decoderAt_ = count == BLOCK_FRAMES ? number + 1 : -1;
    }

    Mp3Decoder decoder_;
    /// The block at which the decoder stands.
    std::int64_t decoderAt_ = 0;
    std::int64_t blocks_;
    std::vector<float> head_;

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
