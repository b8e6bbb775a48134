#include "music/analysis/onset_locator.h"

#include <algorithm>
#include <numeric>

namespace vrillo {
namespace {

// In blocks: the rise is the mean energy just after a block's start less the mean just before it. After: the attack,
// before a sound decays; before: long enough to smooth a low note's waves.
constexpr int AFTER = 8;
constexpr int BEFORE = 16;

}  // namespace

OnsetLocator::OnsetLocator(int frequency, int windowSize, int frameSpacing, std::int64_t samples)
    : frequency_(frequency), windowSize_(windowSize), frameSpacing_(frameSpacing) {
    energy_.reserve(samples / BLOCK);
}

void OnsetLocator::add(std::span<const float> mono) {
    while (!mono.empty()) {
        const auto part = mono.first(std::min<std::size_t>(mono.size(), BLOCK - partialSamples_));
        partial_ = std::inner_product(part.begin(), part.end(), part.begin(), partial_);
        partialSamples_ += static_cast<int>(part.size());
        mono = mono.subspan(part.size());
        if (partialSamples_ < BLOCK) continue;
        energy_.push_back(partial_);
        partial_ = 0;
        partialSamples_ = 0;
    }
}

float OnsetLocator::mean(std::int64_t first, std::int64_t count) const {
    const auto from = energy_.begin() + first;
    return std::reduce(from, from + count, 0.0f) / static_cast<float>(count);
}

float OnsetLocator::startOf(int frame) const {
    const std::int64_t frameStart = std::int64_t{frame} * frameSpacing_;
    const std::int64_t first = std::max<std::int64_t>(BEFORE, (frameStart - windowSize_) / BLOCK);
    const std::int64_t end = std::min<std::int64_t>(frameStart / BLOCK, std::ssize(energy_) - AFTER);
    std::int64_t start = frameStart - frameSpacing_ / 2;
    float steepest = 0;
    for (std::int64_t block = first; block < end; ++block) {
        const float rise = mean(block, AFTER) - mean(block - BEFORE, BEFORE);
        if (rise > steepest) {
            steepest = rise;
            start = block * BLOCK;
        }
    }
    return static_cast<float>(start) / static_cast<float>(frequency_);
}

}  // namespace vrillo
