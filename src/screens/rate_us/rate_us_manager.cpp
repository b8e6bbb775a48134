/*
 * Decides when to ask for a rating and leads the player through the boxes. Finished runs raise two
 * counters, and either one reaching its configured limit makes the prompt due. The prompt opens
 * with a question about liking the game, followed by the rating box or a feedback box; after one
 * "yes", later prompts go straight to the rating box. Counters and answers are kept in the
 * preferences.
 */
#include "screens/rate_us/rate_us_manager.h"

#include <memory>
#include <utility>

#include "core/dialogs/dialog_util.h"
#include "core/localisation/phrase.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "economy/adverts/api_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"

namespace vrillo {

int RateUsManager::counter1() {
    return Prefs::getInt(PREFS_COUNTER1, 0);
}

int RateUsManager::counter2() {
    return Prefs::getInt(PREFS_COUNTER2, 0);
}

void RateUsManager::countRun(const std::string& songFile, int stars, int countedStars) {
    const int least = RemoteConfig::getInstance().getMinStarsForRateCounting();
    // Counts a run once, when it first passes the minimum. With a minimum of 3, going on from 2
    // stars to 4 counts, but from 3 to 5 does not.
    if (stars >= least && countedStars < least) increaseCounter2();
    // Needs no look at `countedStars`, because the list of counted songs turns a repeat away.
    if (stars >= 1) checkToIncreaseCounter1(songFile);
}

void RateUsManager::increaseCounter2() {
    Prefs::setInt(PREFS_COUNTER2, counter2() + 1);
    Prefs::save();
}

void RateUsManager::checkToIncreaseCounter1(const std::string& songId) {
    const std::string counted = Prefs::getString(PREFS_COUNTER1_COUNTED_SONGS, "");
    if (counted.find(songId) != std::string::npos) return;
    // List and counter change together, and `showRate` clears both, so a song can count again
    // after a prompt.
    Prefs::setString(PREFS_COUNTER1_COUNTED_SONGS, counted + "_" + songId);
    Prefs::setInt(PREFS_COUNTER1, counter1() + 1);
    Prefs::save();
}

bool RateUsManager::needShowRateDialog() {
    // The flag is 1 until the player declines or chooses to rate; from then on the counters no
    // longer matter.
    if (Prefs::getInt(NEED_SHOW_RATE_DIALOG, 1) == 0) return false;
    const RemoteConfig& config = RemoteConfig::getInstance();
    return counter1() >= config.getNumberReachedOneStarOfDiffSong() ||
           counter2() >= config.getNumberReachedMinStarsForRating();
}

void RateUsManager::show(Action onDismiss) {
    showRate([onDismiss = std::move(onDismiss)] {
        // The button handlers set their flags without saving, so they are saved here, once the
        // last box has closed.
        Prefs::save();
        callIfSet(onDismiss);
    });
}

void RateUsManager::showRate(OnDone onDone) {
    if (Prefs::getInt(NEED_SHOW_YES_NO_DIALOG, 1) == 1) {
        showDialogAsk(onDone);
    } else {
        showRateDialog(onDone);
    }
    // Cleared as soon as the prompt is opened, whatever the answer, so the next one has to be
    // earned from zero.
    Prefs::setInt(PREFS_COUNTER1, 0);
    Prefs::setInt(PREFS_COUNTER2, 0);
    Prefs::setString(PREFS_COUNTER1_COUNTED_SONGS, "");
    Prefs::save();
}

void RateUsManager::rateAndReview() {
    ApiAds::openApplicationPlayStore();
}

void RateUsManager::showDialogAsk(const OnDone& onDone) {
    logInfo("showDialogAsk");
    // The back key gives no answer, and so ends the prompt.
    const auto next = std::make_shared<Action>(onDone);
    // A button only replaces `next`, and the dismissal runs it, so the second box opens after this
    // one has closed. `onDone` travels along to the last box and is not called in between. This
    // relies on the click being heard before the dismissal.
    DialogUtil::showDialog2Buttons(tr("do_you_like_us"_phrase), "", tr("no"_phrase), tr("yes"_phrase))
        .setOnButton1Click([=] {
            OstrelAnalytics::logEventAction("rate_first_ask", "no");
            Prefs::setInt(NEED_SHOW_RATE_DIALOG, 0);
            *next = [onDone] { showFeedback(onDone); };
        })
        .setOnButton2Click([=] {
            OstrelAnalytics::logEventAction("rate_first_ask", "yes");
            Prefs::setInt(NEED_SHOW_YES_NO_DIALOG, 0);
            *next = [onDone] { showRateDialog(onDone); };
        })
        .setOnDismissed([next] { callIfSet(*next); });
}

void RateUsManager::showRateDialog(const OnDone& onDone) {
    logInfo("showRateDialog");
    DialogUtil::showDialog3Buttons(tr("rate_us_title"_phrase), tr("rate_us_des"_phrase), tr("rate_now"_phrase),
                                   tr("remind_late"_phrase), tr("no_thanks"_phrase))
        .setOnButton1Click([] {
            rateAndReview();
            OstrelAnalytics::logEventAction("rate_popup", "rate");
            Prefs::setInt(NEED_SHOW_RATE_DIALOG, 0);
        })
        .setOnButton2Click([] { OstrelAnalytics::logEventAction("rate_popup", "later"); })
        .setOnButton3Click([] {
            OstrelAnalytics::logEventAction("rate_popup", "no_rate");
            Prefs::setInt(NEED_SHOW_RATE_DIALOG, 0);
        })
        .setOnDismissed(onDone);
}

void RateUsManager::showFeedback(const OnDone& onDone) {
    DialogUtil::showDialogConfirm(tr("feedback_title"_phrase), tr("feedback_content"_phrase), tr("ok"_phrase))
        .setOnButton1Click([] {
            OstrelAnalytics::logEventAction("rate_feedback_ask", "yes");
            SoundManager::playSoundOnClick();
        })
        .setOnDismissed(onDone);
}

// Leaves the flags and counters alone, so the prompt may still appear after this button was used.
void ItemRate::onClickButtonRate() const {
    SoundManager::playSoundOnClick();
    OstrelAnalytics::logEventAction("rate_popup", "rate");
    RateUsManager::rateAndReview();
}

}  // namespace vrillo
