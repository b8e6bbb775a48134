/*
 * Holds the arithmetic behind the course: how far platforms reach beyond their notes, which notes
 * are fast, which way the lanes turn and what a lap banner says. Apart from the tuning's current
 * lengths and the state of a LaneWalk, nothing is kept between calls.
 */
#include "gameplay/course/course_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {
namespace {

constexpr std::array ENDLESS_TITLES{"ENDLESS MODE", "Unstoppable!", "Rampage!", "Dominating!",
                                    "Holy Shit!",   "Godlike!",     "Epic!",    "Legendary!"};

}  // namespace

void CourseTuning::calculateExpansionLength(std::span<const SongModel::Note> notes, int noteIndex) {
    if (noteIndex >= std::ssize(notes)) return;
    const float time = noteIndex < 0 ? 0 : notes[noteIndex].time;
    const auto decayed = [&](float length, bool byPlatform, float perPlatform, float perSecond) {
        const float decay = byPlatform ? static_cast<float>(noteIndex) * perPlatform : time * perSecond;
        return std::max(minExpansionLength, length - decay);
    };
    currentHeadLength =
        decayed(headLength, headExpansionDecreaseByPlatform, decrementPerPlatformHead, decrementPerSecondHead);
    currentTailLength =
        decayed(tailLength, tailExpansionDecreaseByPlatform, decrementPerPlatformTail, decrementPerSecondTail);
}

// Gap i lies between notes i and i + 1. For times 0, 0.2, 0.4, 1.4 and 1.6 with a threshold of
// 0.3, gaps 0, 1 and 3 are fast, but 3 stands alone, so the result is 0 and 1. The ascending order
// allows a binary search.
std::vector<int> findEMPlatforms(std::span<const SongModel::Note> notes, float threshold) {
    const int gaps = static_cast<int>(notes.size()) - 1;
    const auto fast = [&](int gap) {
        return gap >= 0 && gap < gaps && notes[gap + 1].time - notes[gap].time < threshold;
    };
    std::vector<int> indexes;
    for (int gap = 0; gap < gaps; ++gap) {
        if (fast(gap) && (fast(gap - 1) || fast(gap + 1))) indexes.push_back(gap);
    }
    return indexes;
}

// If the first side is +1, the notes fast, fast, slow, slow give +1, +1, +1, -1, and then chance
// decides again. A fast note in place of the step back starts a new run in that direction.
int LaneWalk::step(bool fast) {
    if (nextDirection_ == 0) {
        const int side = randomSide();
        if (fast) nextDirection_ = side;
        return side;
    }
    const int side = nextDirection_;
    if (!fast) nextDirection_ = clearNextDirection_ ? 0 : -side;
    clearNextDirection_ = !fast;
    return side;
}

int randomSide() {
    return Random::range(0, 2) == 0 ? -1 : 1;
}

BannerText lapBanner(int lap) {
    // The banner closes this lap, so it shows the speed of the next: a factor of 1.25 gives 25.
    const long increase = std::lround((lapSpeedPercent(lap + 1) - 1) * 100);
    return {ENDLESS_TITLES.at(std::min<std::size_t>(lap, ENDLESS_TITLES.size() - 1)),
            fmt::format("Speed +{}%", increase)};
}

}  // namespace vrillo
