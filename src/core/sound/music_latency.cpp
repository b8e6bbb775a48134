#include "core/sound/music_latency.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/storage/prefs.h"

namespace vrillo::MusicLatency {
namespace {

/// For an output that does not say how late it is.
constexpr float UNKNOWN_OUTPUT_DEFAULT = 0.4F;

}  // namespace

float current() {
    const auto output = Audio::outputLatency();
    return Prefs::getFloat(PREFS_KEY, output ? std::clamp(MIN + *output, MIN, MAX) : UNKNOWN_OUTPUT_DEFAULT);
}

}  // namespace vrillo::MusicLatency
