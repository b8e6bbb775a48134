#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Counts good results, and asks for a rating when enough have come together. The counters live in the preference
/// store alone.
class RateUsManager {
public:
    using OnDone = Action;

    static constexpr const char* PREFS_COUNTER1 = "COUNTER_FOR_NUMBER_REACHED_1_STAR_OF_DIFF_SONG";
    static constexpr const char* PREFS_COUNTER2 = "COUNTER_FOR_NUMBER_REACHED_MIN_STARS";
    static constexpr const char* PREFS_COUNTER1_COUNTED_SONGS = "COUNTER1_COUNTED_SONGS";
    static constexpr const char* NEED_SHOW_RATE_DIALOG = "NEED_SHOW_RATE_DIALOG";
    static constexpr const char* NEED_SHOW_YES_NO_DIALOG = "NEED_SHOW_YES_NO_DIALOG";

    /// Different songs that reached a star since the last prompt.
    static int counter1();
    /// Runs that ended with at least the minimum stars since the last prompt.
    static int counter2();
    /// A run that has gone on after a continue has counted already, with `countedStars`.
    static void countRun(const std::string& songFile, int stars, int countedStars = 0);
    static void increaseCounter2();
    static void checkToIncreaseCounter1(const std::string& songId);

    static bool needShowRateDialog();
    /// A `Popup`. However the prompt is left, `onDismiss` runs once, when its last box has closed.
    static void show(Action onDismiss);
    static void showRate(OnDone onDone);
    /// Opens the game's store page.
    static void rateAndReview();

private:
    static void showDialogAsk(const OnDone& onDone);
    static void showRateDialog(const OnDone& onDone);
    static void showFeedback(const OnDone& onDone);
};

/// For a button that leads straight to the store page.
class ItemRate : public Component {
public:
    void onClickButtonRate() const;
};

}  // namespace vrillo
