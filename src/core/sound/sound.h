#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace vrillo {

/// The effect clips that come with the game.
enum class Sound : std::uint8_t {
    None,
    Checkpoint,
    Claim,
    Click,
    Combo,
    Complete,
    Countdown,
    DialogOpen,
    Diamond,
    Error,
    Fall,
    GainStar,
    Gems,
    Jump,
    Lap,
    NewRecord,
    NewStar,
    Play,
    Popup,
    Purchase,
    Reward,
    ScoreCount,
    Select,
    SpinnerTick,
    Unlock,
};

/// Empty for `Sound::None` and for a file that cannot be read. The first call reads all of them, so that no later one
/// touches the disk in the middle of a run.
const ClipRef& clipOf(Sound sound);

}  // namespace vrillo
