#pragma once

#include "core/sound/sound_manager.h"
#include "engine/scene/component.h"

namespace vrillo {

class Ring;
class Text;

/// A ring that empties over whole seconds of unscaled time, with the seconds left in its middle.
class CircleProgressBarSmooth : public Component {
public:
    Handle<Text> label;
    Handle<Ring> bar;
    int maxLevel = 10;
    int currentLevel = 0;
    bool started = false;
    float runningTime = 0;
    Sound countingSound = Sound::Countdown;
    Action onComplete;

    void setMaxLevel(int value);
    void setProgress(int level) const;
    /// A running countdown starts over.
    void startCountDown(Action completion);
    void stopCountDown();
    void pauseCountDown() { started = false; }
    void resumeCountDown() { started = true; }

    void onFrame() override;

private:
    void showCount(int count) const;
};

}  // namespace vrillo
