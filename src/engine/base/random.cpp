/*
 * Provides the random stream and two generators per game, both made from one seed: one for the
 * game's draws, one that only seeds new streams. Random::seed replaces both, so it starts the
 * whole sequence again.
 */
#include "engine/base/random.h"

#include "engine/base/state.h"

namespace vrillo {
namespace {

struct Generators {
    RandomStream game;
    RandomStream streamSeeds;
};

}  // namespace

std::uint64_t RandomStream::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

float RandomStream::value() {
    constexpr unsigned FLOAT_BITS = 24;
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and never
    // rounds up to 1.
    return static_cast<float>(next() >> (64 - FLOAT_BITS)) / (1U << FLOAT_BITS);
}

int RandomStream::range(int from, int to) {
    if (to <= from) return from;
    // Subtracted in 64 bits, since a range such as -2000000000 to 2000000000 overflows an int. For
    // range(3, 6) the count is 3, the remainder 0 to 2 and the result 3 to 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(next() % count));
}

void Random::seed(std::uint64_t seed) {
    state<Generators>() = {RandomStream(seed), RandomStream(~seed)};
}

float Random::value() {
    return state<Generators>().game.value();
}

float Random::range(float from, float to) {
    return state<Generators>().game.range(from, to);
}

int Random::range(int from, int to) {
    return state<Generators>().game.range(from, to);
}

RandomStream Random::newStream() {
    return RandomStream(state<Generators>().streamSeeds.next());
}

}  // namespace vrillo
