#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "music/notes/song_model.h"

namespace vrillo {

/// How the lanes lie: around the run axis, side by side, or around an axis below the ball.
enum class VrilloMode : std::uint8_t { Vrillo, Flat, VrilloInverse };

/// In degrees, between neighbouring lanes of the round layouts.
inline constexpr float LANE_ANGLE = 45;

namespace GameManagerSetting {
/// The look-ahead: the most active normal platforms, and how far the course reaches ahead of the ball.
inline constexpr int platformsNumber = 12;
inline constexpr int platformsSize = 20;
}  // namespace GameManagerSetting

struct PlatformData {
    int noteIndex = 0;
    /// The lane: 0 is the start lane, and right is up.
    int distanceChannel = 0;
    /// The lane step from the platform before; 0 or more means a jump to the right.
    int direction = 0;
};

/// The shape of the course, in world units. A platform reaches beyond its notes by a head and a tail, which may shrink
/// as the song goes on.
struct CourseTuning {
    VrilloMode vrilloMode = VrilloMode::Vrillo;
    float platformSpaceFlatMode = 2.5F;

    float basicLength = 0;
    float headLength = 0.6F;
    float tailLength = 0.4F;
    float currentHeadLength = 0;
    float currentTailLength = 0;
    float minExpansionLength = 0;
    float decrementPerPlatformHead = 0;
    float decrementPerSecondHead = 0;
    float decrementPerPlatformTail = 0;
    float decrementPerSecondTail = 0;
    bool headExpansionDecreaseByPlatform = true;
    bool tailExpansionDecreaseByPlatform = true;

    /// Sets the current head and tail for a note; a lead-in has the index -1. Beyond the last note they stay.
    void calculateExpansionLength(std::span<const SongModel::Note> notes, int noteIndex);
};

/// The notes, in order, that begin a fast gap within a run of two or more.
std::vector<int> findEMPlatforms(std::span<const SongModel::Note> notes, float threshold);

/// Chooses the lane steps of a song: a random walk, except that a run of fast notes climbs in one direction, goes one
/// step further and then one step back.
class LaneWalk {
public:
    int step(bool fast);

private:
    int nextDirection_ = 0;
    bool clearNextDirection_ = false;
};

/// -1 or +1.
int randomSide();

struct BannerText {
    std::string title;
    std::string subtitle;
};

/// What the banner at the end of a lap announces; the first pass is lap 0.
BannerText lapBanner(int lap);

}  // namespace vrillo
