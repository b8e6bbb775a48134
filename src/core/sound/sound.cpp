/*
 * Builds a table of effect clips, indexed by the value of `Sound`, when `clipOf` is first called,
 * and serves later calls from it.
 */
#include "core/sound/sound.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/state.h"

namespace vrillo {
namespace {

/// In the order of `Sound`.
constexpr std::array FILE_NAMES{
    "",      "checkpoint", "claim",     "click",       "combo",  "complete",     "countdown",  "dialog_open", "diamond",
    "error", "fall",       "gain_star", "gems",        "jump",   "lap",          "new_record", "new_star",    "play",
    "popup", "purchase",   "reward",    "score_count", "select", "spinner_tick", "unlock"};
// Catches a sound added without a file name, but not two names in the wrong order.
static_assert(FILE_NAMES.size() == static_cast<std::size_t>(Sound::Unlock) + 1);

struct EffectClips {
    EffectClips() {
        // Slot 0 belongs to `Sound::None`, which has no file, so its clip stays empty.
        for (std::size_t index = 1; index < clips.size(); ++index) {
            const auto path = builtinDir() / "sounds" / fmt::format("{}.wav", FILE_NAMES[index]);
            if (const auto bytes = readFile(path)) clips[index] = AudioClip::fromWav(*bytes);
            if (!clips[index]) logError("Cannot read the sound {}", path.string());
        }
    }

    std::array<ClipRef, FILE_NAMES.size()> clips;
};

}  // namespace

// A number cast to `Sound` from beyond `Unlock` makes `at` throw.
const ClipRef& clipOf(Sound sound) {
    return state<EffectClips>().clips.at(static_cast<std::size_t>(sound));
}

}  // namespace vrillo
