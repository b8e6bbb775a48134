/*
 * Runs the season countdown from the cached remaining time, or from the backend's answer when that
 * is 0. A routine updates the labels about once a second, raises the two warnings on the way and
 * the end event last. Starting always stops what ran before, and `round_` ties a pending answer to
 * its start.
 */
#include "online/challenge/challenge_count_down.h"

#include <chrono>
#include <utility>

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/text.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/parse_client.h"

namespace vrillo {
namespace {

constexpr std::int64_t FIVE_MINUTES = 300;
constexpr std::int64_t TWO_MINUTES = 120;
constexpr std::int64_t MS_PER_SECOND = 1000;
/// A wait of one second can end a moment before the calendar has counted it.
constexpr std::chrono::milliseconds CLOCK_SLACK{20};

void raiseEvent(ChallengeEndingEventType type) {
    EventManager::TriggerEvent(ChallengeEndingEvent{type});
}

}  // namespace

void ChallengeCountDown::startCountDown() {
    stopCountDown();
    const std::int64_t remaining = ChallengeHelper::getRemainingTimeSeconds();
    logInfo("challenge remainingTime = {}", remaining);
    if (remaining > 0) {
        startRoutine(countDown(remaining));
        return;
    }
    ParseClient::getChallengeRemainingTime(guarded(this, [this, round = round_](std::int64_t timeMs) {
        if (round == round_) onRemainingTime(timeMs);
    }));
}

void ChallengeCountDown::stopCountDown() {
    // Stopping the routines does not recall a request already sent; the changed number makes its
    // answer be ignored.
    ++round_;
    stopAllRoutines();
}

void ChallengeCountDown::onRemainingTime(std::int64_t timeMs) {
    if (timeMs == Parse::ChallengeRemainingTime::NO_SEASON) {
        // Cached undivided, because this value is a marker and not a time in milliseconds.
        ChallengeHelper::cacheRemainingTimeSeconds(timeMs);
        EventManager::TriggerEvent(GameEvent{GameEvent::EVENT_DISABLE_CHALLENGE});
        return;
    }
    if (timeMs > 0) ChallengeHelper::cacheRemainingTimeSeconds(timeMs / MS_PER_SECOND);
    logInfo("getChallengeRemainingTime: timeMs = {}", timeMs);
    // The answer may come while the object is inactive; onEnable then starts over later.
    if (object()->activeInScene()) startRoutine(countDown(timeMs / MS_PER_SECOND));
}

Routine ChallengeCountDown::countDown(std::int64_t startSeconds) {
    // By the calendar, because the season runs on while the game is paused.
    const Calendar::Moment start = Calendar::now() - CLOCK_SLACK;
    for (std::int64_t remaining = startSeconds; remaining >= 0;) {
        // Computed from the elapsed time and not decremented, so a late wake-up catches up: 40
        // seconds after a start at 100 it gives 60. The slack lets a wait of 0.99 seconds count as
        // one, since 0.99 + 0.02 exceeds 1.
        remaining = startSeconds - std::chrono::floor<std::chrono::seconds>(Calendar::now() - start).count();
        announce(remaining);
        show(remaining);
        co_await realSeconds(1);
    }
    raiseEvent(ChallengeEndingEventType::Ended);
}

void ChallengeCountDown::announce(std::int64_t remaining) {
    if (remaining < 1) return;
    // The exchange runs only once the limit is reached, and a restart does not clear the flags, so
    // each warning comes at most once per component. A countdown that begins at 90 seconds raises
    // both in its first pass, the five-minute one first.
    if (remaining <= FIVE_MINUTES && !std::exchange(calledEvent5Mins_, true))
        raiseEvent(ChallengeEndingEventType::Remain5);
    if (remaining <= TWO_MINUTES && !std::exchange(calledEvent2Mins_, true))
        raiseEvent(ChallengeEndingEventType::Remain2);
}

void ChallengeCountDown::show(std::int64_t remaining) {
    const std::string label = ChallengeHelper::exchangeRemainingTime(remaining);
    for (const Handle<Text>& text : {textCountDown, textCountDown2}) {
        if (text && text->object()->activeInScene()) text->setText(label);
    }
}

}  // namespace vrillo
