#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vrillo {

class Text;

/// Shows how long the live season still runs, and raises `ChallengeEndingEvent` as the end nears and when it has come.
class ChallengeCountDown : public Component {
public:
    /// Either may be absent.
    Handle<Text> textCountDown;
    Handle<Text> textCountDown2;

    void onEnable() override { startCountDown(); }

    /// Replaces a running countdown. Asks the backend when no remaining time is known.
    void startCountDown();
    void stopCountDown();

private:
    void onRemainingTime(std::int64_t timeMs);
    Routine countDown(std::int64_t startSeconds);
    void announce(std::int64_t remaining);
    void show(std::int64_t remaining);

    /// Counts the starts and stops, so that the answer to an earlier start begins no countdown.
    int round_ = 0;
    bool calledEvent5Mins_ = false;
    bool calledEvent2Mins_ = false;
};

}  // namespace vrillo
