/*
 * Keeps one shared handle to the open songbook, through which other screens read or set its busy
 * flag and make it reappear.
 */
#include "economy/songs/song_stage.h"

#include "engine/base/state.h"

namespace vrillo {

Handle<SongbookStage>& SongbookStage::current() {
    return state<Handle<SongbookStage>>();
}

void SongbookStage::handBack() {
    if (current()) current()->startAppearanceEffect({});
}

bool SongbookStage::isBusy() {
    // Without a songbook this is false, so callers need no check of their own.
    return current() && current()->isAnimating;
}

void SongbookStage::setBusy(bool busy) {
    if (current()) current()->isAnimating = busy;
}

}  // namespace vrillo
