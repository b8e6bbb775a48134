#pragma once

#include <cstdint>

namespace vrillo {

/// A small generator (SplitMix64) that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next();
    /// In [0, 1).
    float value();
    float range(float from, float to) { return from + (to - from) * value(); }
    /// In [from, to); `from` when that is empty.
    int range(int from, int to);

private:
    std::uint64_t state_;
};

/// The game's generator. Effects that draw every frame keep a `RandomStream` of their own, so that the course of a
/// game does not depend on the frame rate.
namespace Random {

void seed(std::uint64_t seed);
float value();
float range(float from, float to);
int range(int from, int to);
/// A new stream for an effect. It follows from the seed and takes nothing from the game's generator.
RandomStream newStream();

}  // namespace Random

}  // namespace vrillo
