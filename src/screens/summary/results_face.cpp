/*
 * Plays the results of a run as one timed sequence: stars, score and completion, then the records,
 * and at last the diamonds that fly to their counter. show() fills in the values, starts the entry
 * motions and launches the routine, which awaits one effect after another. The stars and records
 * also raise the amount on the reward panel as they appear. hide() sets a flag that the sequence
 * reads, because the routine can still be waiting when the face leaves.
 */
#include "screens/summary/results_face.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/localisation/localized_text.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/style.h"
#include "core/ui/widgets/star_ui_director.h"
#include "economy/rewards/reward_flight.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "screens/summary/reward_panel.h"
#include "screens/summary/summary_motions.h"

namespace vrillo {
namespace {

constexpr float SCORE_GROUP_SECONDS = 0.5F;
constexpr float FIRST_STAR_DELAY = 1;
constexpr float SPARKS_BEFORE_STAR = 0.1F;
constexpr float STAR_SECONDS = 0.4F;
constexpr int STAR_SPARKS = 26;
constexpr float FULL_COUNT_SECONDS = 1.4F;
constexpr float SHORTEST_COUNT_SECONDS = 0.6F;
constexpr float BANNER_SECONDS = 0.5F;
constexpr float BANNER_START_SCALE = 2;
constexpr int BANNER_SPARKS = 30;
constexpr RewardFlight::Style STAR_FLIGHT{
    .bend = {-192, -288}, .endScale = 0.3F, .trail = Palette::GOLD, .trailWidth = 110};

}  // namespace

void ResultsFace::show(const RunOutcome& run, int friendRank) {
    run_ = run;
    textRankLeaderboard->updateValues({std::to_string(friendRank)});
    const SummaryRules::Bonus bonus = SummaryRules::calculateBonus(run);
    // The panel starts at the base amount, and awardDiamonds adds to it as stars and records are
    // shown; the total is kept for the bonus offer.
    reward->setUp(bonus.base, bonus.total);
    if (run.checkpoint >= 1) SummaryMotions::growIn(this, reward->object());
    SummaryMotions::growIn(this, scoreGroup, SCORE_GROUP_SECONDS);
    SummaryMotions::growIn(this, starGroup);
    // The other buttons wait until the leaderboard button has arrived.
    SummaryMotions::slideIn(this, {btnLeaderboard}, [this] { SummaryMotions::slideIn(this, resultButtons); });
    startRoutine(present());
}

void ResultsFace::hide(Action onComplete) {
    leaving_ = true;
    reward->hide();
    SummaryMotions::shrinkAway(this, scoreGroup);
    SummaryMotions::shrinkAway(this, starGroup);
    SummaryMotions::slideOut(this, {btnLeaderboard});
    SummaryMotions::slideOut(this, resultButtons, std::move(onComplete));
}

void ResultsFace::onDisable() {
    // Covers a count that is cut short before it stops the clip itself.
    SoundManager::instance()->stopClip(Sound::ScoreCount);
}

Routine ResultsFace::present() {
    co_await runEffectGainStar();
    co_await runEffectFillCompletionProgress();
    logInfo("checkNewStar");
    if (run_.isNewStar()) {
        announceRecord(bannerNewStar);
        // The face may have begun to leave during the waits above, and then no star takes off.
        if (!leaving_) runEffectStarFlying();
        co_await seconds(BANNER_SECONDS);
    }
    callIfSet(onCounted);
    logInfo("setupBestScoreNomalMode");
    if (run_.isNewScore()) {
        announceRecord(bannerNewScore);
        co_await seconds(BANNER_SECONDS);
    }
    reward->runEffectDiamondFlying();
}

// A run without a star returns at once, without the first delay. Otherwise a star takes 0.1 s of
// sparks and 0.4 s of growth, so three stars last 1 + 3 * 0.5 = 2.5 s. The checkpoint must not
// exceed the number of slots.
Routine ResultsFace::runEffectGainStar() {
    if (run_.checkpoint == 0) co_return;
    co_await seconds(FIRST_STAR_DELAY);
    for (int i = 0; i < run_.checkpoint; ++i) {
        const Object slot = starGroup->child(i);
        slot->getInChildren<UiParticles>()->burst(STAR_SPARKS);
        SoundManager::instance()->playClip(Sound::GainStar);
        reward->awardDiamonds(SummaryRules::DIAMONDS_PER_STAR);
        co_await seconds(SPARKS_BEFORE_STAR);
        SummaryMotions::growIn(this, slot->child(0)).ease(Ease::OutBack);
        co_await seconds(STAR_SECONDS);
    }
}

Routine ResultsFace::runEffectFillCompletionProgress() {
    logInfo("runEffectFillCompletionProgress");
    // Counts to the higher of the two scores, so a weaker run ends on the earlier score.
    const int target = std::max(run_.score, run_.lastScore);
    const auto percent = static_cast<float>(run_.percent);
    if (run_.percent >= 1) {
        SoundManager::instance()->playClip(Sound::ScoreCount);
        // Grows with the percentage but has a lower limit: 50 percent takes 0.7 s, while 20
        // percent would take 0.28 s and gets 0.6 s.
        const float duration = std::max(percent / 100 * FULL_COUNT_SECONDS, SHORTEST_COUNT_SECONDS);
        float part = 0;
        while (part < 1) {
            showCount(static_cast<int>(static_cast<float>(target) * part), percent * part);
            co_await nextFrame();
            part += Time::delta() / duration;
        }
        SoundManager::instance()->stopClip(Sound::ScoreCount);
    }
    // The loop ends without drawing a part of 1, so the exact values are set here. A run below 1
    // percent skips the count and gets them at once.
    showCount(target, percent);
}

void ResultsFace::showCount(int points, float percent) {
    score->setText(std::to_string(points));
    // The cast cuts off the fraction, so 49.9 shows as 49% while the ring uses the full value.
    textCompletion->setText(fmt::format("{}%", static_cast<int>(percent)));
    completionProgress->fillAmount = percent / 100;
}

void ResultsFace::runEffectStarFlying() {
    // Needs a checkpoint of at least 1, as the last star won sits at that number less one: the
    // second star is in slot 1.
    RewardFlight::fly(this, starGroup->child(run_.checkpoint - 1)->child(0), starCounterIcon, STAR_FLIGHT, [this] {
        // Released before the refresh, so that the counter takes in the new star as it lands.
        starCounter->heldBack = 0;
        StarUIDirector::updateAllObjects();
        SoundManager::instance()->playClip(Sound::NewStar);
    });
}

void ResultsFace::announceRecord(Object banner) {
    SoundManager::instance()->playClip(Sound::NewRecord);
    reward->awardDiamonds(SummaryRules::DIAMONDS_PER_RECORD);
    banner->setActive(true);
    banner->getInChildren<UiParticles>()->burst(BANNER_SPARKS);
    // With from() the banner starts at double size and fully transparent, and ends at the scale
    // and alpha it has now.
    tween().scale(banner, BANNER_START_SCALE, BANNER_SECONDS).from();
    tween().fade(banner->get<CanvasGroup>(), 0, BANNER_SECONDS).from();
}

}  // namespace vrillo
