/*
 * Decides, from the copied run, the remote settings and the stored turns, whether a continue is
 * offered, who pays for it, what the run earns and which line encourages the player. Only
 * `takeAdvertTurn` changes anything stored.
 */
#include "screens/summary/summary_rules.h"

#include "core/localisation/phrase.h"
#include "core/settings/remote_config.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/score.h"

namespace vrillo {
namespace {

/// Within this many percent, the next star is worth a mention before anything else.
constexpr int NEAR_MISS_PERCENT = 9;

int comboBonus(int level) {
    switch (level) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 6;
        default: return 0;
    }
}

}  // namespace

bool RunOutcome::hasAllStars() const {
    return checkpoint >= Score::MAX_STARS;
}

// The order matters. A challenge is offered a continue whatever its count, and a first fall in the
// laps gets one even past the revive limit. Then the remote settings choose between a minimum
// playing time and having some stars but not all.
bool SummaryRules::needShowFirstState(const RunOutcome& run) {
    const RemoteConfig& config = RemoteConfig::getInstance();
    if (run.isChallenge) return true;
    if (run.fellInLaps() && run.endlessModeContinueCount == 0) return true;
    if (run.isEndless || run.timeContinue >= config.getMaxReviveTimes()) return false;
    if (config.getConfigReviveAnywhere()) {
        return run.elapsedSeconds >= static_cast<float>(config.getConfigReviveCondition());
    }
    return run.checkpoint > 0 && !run.hasAllStars();
}

bool SummaryRules::takeAdvertTurn(bool isChallenge) {
    const std::string type = RemoteConfig::getInstance().getConfigReviveType();
    if (type != "sequence") return type == "optimize_ads";
    const char* key = isChallenge ? "revive_sequence_challenge" : "revive_sequence_normal";
    // The stored value flips at each call: 0 gives the advert and stores 1, then 1 gives the
    // diamonds and stores 0.
    const bool advertsTurn = Prefs::getInt(key, 0) == 0;
    Prefs::setInt(key, advertsTurn ? 1 : 0);
    Prefs::save();
    return advertsTurn;
}

SummaryRules::Bonus SummaryRules::calculateBonus(const RunOutcome& run) {
    const bool hasStar = run.checkpoint >= 1;
    // With 4 collected, combo level 2, 2 stars and both records new, the base is 4 + 3 = 7 and the
    // total 7 + 4 + 2 = 13. Without a star, neither the combo nor a new score pays.
    const int base = run.numCollectedDiamonds + (hasStar ? comboBonus(run.maxComboLevelReached) : 0);
    const int records = (hasStar && run.isNewScore() ? 1 : 0) + (run.isNewStar() ? 1 : 0);
    return {base, base + DIAMONDS_PER_STAR * run.checkpoint + DIAMONDS_PER_RECORD * records};
}

std::string SummaryRules::getEncourageString(const RunOutcome& run, bool isNewScore) {
    const int toGo = run.percentToNextCheckPoint;
    const bool starToEarn = !run.isEndless && !run.hasAllStars();
    // A near star wins even over a new score. At 0 percent to go there is nothing to mention, so
    // the range starts at 1.
    if (starToEarn && toGo >= 1 && toGo <= NEAR_MISS_PERCENT) {
        const bool lastStarIsNext = run.checkpoint == Score::MAX_STARS - 1;
        return tr(lastStarIsNext ? "encourageTextComplete"_phrase : "encourageTextNewCheckPoint"_phrase, toGo);
    }
    if (isNewScore) return starToEarn ? tr("encourageTextMoreStar"_phrase) : "";
    if (run.bestScore > run.score) return tr("encourageTextNewRecord"_phrase, run.bestScore - run.score);
    return starToEarn ? tr("encourageTextNewCheckPoint"_phrase, toGo) : "";
}

}  // namespace vrillo
