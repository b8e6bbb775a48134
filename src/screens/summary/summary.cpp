/*
 * Drives the summary from the fall to the way out. `onStart` copies the run, stores its results at
 * once and opens the ground, then shows either the offer of a continue or the results. Declining
 * the offer leads to the results, while accepting it hands the run back to the game. What has been
 * stored travels back to the `GameManager`, so a continued run that ends again is not paid twice.
 * The ways out share `onGoOut`, which locks the screen and clears it before the action runs.
 */
#include "screens/summary/summary.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/localisation/phrase.h"
#include "core/profile/diamond.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/adverts/api_ads.h"
#include "engine/base/log.h"
#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gameplay/ball/player.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/run/game_manager.h"
#include "music/catalogue/score.h"
#include "screens/summary/results_face.h"
#include "screens/summary/revive_offer.h"
#include "screens/summary/run_records.h"
#include "screens/summary/summary_frame.h"
#include "screens/summary/summary_motions.h"

namespace vrillo {
namespace {

constexpr const char* PREFS_NUM_CONTINUE = "num_continue";

RunOutcome outcomeOf(const GameManager& run, const SongData& song) {
    RunOutcome outcome;
    // Copies the progress part of the run, including `stored`, which carries the notes of its
    // earlier ends.
    static_cast<RunProgress&>(outcome) = run;
    outcome.isEndless = GameManager::gameMode() == GameManager::MODE_ENDLESS;
    outcome.isChallenge = GameManager::gameMode() == GameManager::MODE_CHALLENGE;
    outcome.score = run.canvasManager->m_point;
    outcome.percent = run.getCompleteNotePercent();
    outcome.percentToNextCheckPoint = run.getPercentToNextCheckPoint();
    outcome.elapsedSeconds = run.getElapsedTimeOfTheSongInSeconds();
    StoredRun& stored = outcome.stored;
    // Only the first end reads the records. If the best was 100 and the first end saved 150, an
    // end at 180 after a continue is still compared with 100, so the record's diamond stays in the
    // total.
    if (!stored.any) {
        stored = {.any = true,
                  .bestScoreBefore = Score::loadBestScore(song.file),
                  .bestStarsBefore = Score::loadBestStars(song.file)};
    }
    outcome.bestScore = stored.bestScoreBefore;
    outcome.bestStars = stored.bestStarsBefore;
    return outcome;
}

}  // namespace

void Summary::onCreate() {
    GameSystem::currentScene() = "Summary";
    Diamond::init();
    offer->onContinue = guarded(this, [this] { continuePlay(); });
    offer->onDeclined = guarded(this, [this] { hideFirstState(); });
    results->onCounted = guarded(this, [this] {
        if (!run_.hasAllStars()) frame->encourage(SummaryRules::getEncourageString(run_, run_.isNewScore()));
    });
}

void Summary::onStart() {
    gameManager_ = findComponent<GameManager>();
    if (!gameManager_) {
        logError("There is no run to sum up");
        Scenes::unloadSceneOf(object());
        return;
    }
    songData_ = gameManager_->runSong();
    ApiAds::showBannersAD();
    run_ = outcomeOf(*gameManager_, *songData_);
    friendRank_ = RunRecords::store(*songData_, run_);
    // Without this copy, the next end of a continued run would start with no notes and pay the
    // whole bonus again.
    gameManager_->stored = run_.stored;
    // The balance and the stars were raised by `store` just before, so the counters must hold that
    // gain back before they slide into view.
    frame->holdBack(run_.stored.diamonds, run_.stored.stars);
    offer->runDiamonds = run_.stored.diamonds;
    frame->songTitle->setText(run_.isEndless ? tr("endless_row_title"_phrase) : songData_->title);
    frame->moveInCounters();
    frame->expandBottomBackgrounds([this] {
        gameManager_->cameraMenu->setEnabled(false);
        if (SummaryRules::needShowFirstState(run_)) {
            // Asked only when the offer is certain, because asking uses the turn up. The turn is
            // spent even if no video is ready and the diamonds take over. A fall in the laps gets
            // the advert's offer whatever the turn says.
            const bool advertsTurn = SummaryRules::takeAdvertTurn(run_.isChallenge);
            return showFirstState((advertsTurn && ApiAds::getRewardReady()) || run_.fellInLaps());
        }
        frame->showTitle();
        frame->moveEncouragementToRest(0);
        showSecondState();
    });
}

void Summary::showFirstState(bool forAdvert) {
    currentState_ = UIState::STATE1;
    if (run_.fellInLaps()) {
        frame->encourage(tr("restart_endless_mode"_phrase));
    } else if (!run_.hasAllStars()) {
        frame->encourage(SummaryRules::getEncourageString(run_, false));
    }
    offer->show(forAdvert, run_.isChallenge);
}

void Summary::hideFirstState() {
    // The state changes before the offer has gone, so from here on the screen counts as showing
    // results.
    currentState_ = UIState::STATE2;
    frame->showTitle();
    if (run_.fellInLaps()) frame->encourage("");
    frame->moveEncouragementToRest(SummaryMotions::SECONDS);
    offer->hide([this] { showSecondState(); });
}

void Summary::showSecondState() {
    logInfo("setupSecondSate");
    currentState_ = UIState::STATE2;
    offer->object()->setActive(false);
    // Both ways to the results pass here, and none leads back to a continue, so the run can be
    // reported as final.
    RunRecords::report(*songData_, run_);
    results->show(run_, friendRank_);
}

void Summary::continuePlay() {
    logInfo("Summary:continuePlay");
    onGoOut([this] {
        // Counts towards the limit that `needShowFirstState` checks at the next fall.
        ++gameManager_->timeContinue;
        handRunBack(false);
        Prefs::setInt(PREFS_NUM_CONTINUE, Prefs::getInt(PREFS_NUM_CONTINUE, 0) + 1);
        Prefs::save();
    });
}

void Summary::handRunBack(bool isRestart) {
    // Comes first, since the held back diamonds are read from the run as this call leaves it.
    gameManager_->player->RestartPlayerFromContinue(isRestart);
    // A restart begins a new run; a continued one shows its stored diamonds only with its results.
    gameManager_->canvasManager->diamond->get<DiamondUIDirector>()->heldBack = gameManager_->stored.diamonds;
    DiamondUIDirector::updateAllObjects();
    gameManager_->startAppearanceEffect();
    Scenes::unloadSceneOf(object());
}

void Summary::onGoOut(Action action) {
    // Not released again here: the screen is on its way out and must not take a second tap.
    busy_ = true;
    root->interactable = false;
    frame->moveOutTextsAndCounters();
    // The steps run one after another: the visible face hides, the ground collapses, and only then
    // does the caller's action run.
    Action collapse = [this, action = std::move(action)] { frame->collapseBottomBackgrounds(action); };
    if (currentState_ == UIState::STATE1) {
        offer->hide(std::move(collapse));
    } else {
        results->hide(std::move(collapse));
    }
}

}  // namespace vrillo
