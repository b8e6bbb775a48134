/*
 * Advances the game by a fixed 1/fps seconds a frame, whatever the real clock says, and hands the
 * mixed sound on.
 */
#include "host/headless_host.h"

#include "engine/audio/audio.h"
#include "engine/base/time.h"

namespace vrillo {

HeadlessHost::HeadlessHost(const HostOptions& options) : Host(options, nullptr) {
    Audio::setOutputLatency(0);
    Calendar::followGameClock();
}

void HeadlessHost::frame() {
    step(1.0 / fps);
    if (!onSound) return;
    samples_.clear();
    Audio::mixUpToNow(samples_);
    onSound(samples_);
}

}  // namespace vrillo
