#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"

namespace vrillo {

/// A screen with song rows. The newest one clears the stage before a row's run is loaded.
class SongStage {
public:
    virtual ~SongStage() = default;
    virtual void startDisappearanceEffect(Action onComplete) = 0;
};

/// The song book, as the screens that open over it see it.
class SongbookStage : public SongStage {
public:
    /// Empty while no song book is open.
    static Handle<SongbookStage>& current();
    /// These do nothing without a song book.
    static void handBack();
    static bool isBusy();
    static void setBusy(bool busy);

    /// A transition runs, a song is being made ready or a screen is being opened: taps are ignored.
    bool isAnimating = false;

    virtual void startAppearanceEffect(Action onComplete) = 0;
    /// For a screen that shows a counter of its own in the same place. The next appearance brings it back.
    virtual void hideDiamondCounter() = 0;
};

}  // namespace vrillo
