#pragma once

#include <string_view>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "gameplay/hud/canvas_manager.h"
#include "support/game_test.h"
#include "support/run_bot.h"

namespace vrillo {

/// Real runs, played up to the summary.
class SummaryTest : public GameTest {
protected:
    static constexpr const char* SUMMARY = "Scene/Summary";
    static constexpr const char* SONG = "Ode to Joy";
    /// Longer than the longest presentation of results.
    static constexpr double PRESENTATION = 8;

    SummaryTest() {
        Prefs::setInt("launched_tutorial", 1);
        bootWithoutScene();
    }

    void fallWithStars(int stars) {
        bot.openRun(SONG);
        bot.playForStars(stars);
        waitScene(SUMMARY);
    }

    void declineOffer() {
        click("btnNoThanks");
        waitUntil([] { return isClickable("btnRestart"); });
    }

    /// The second tap reaches the button, whatever the first has put over it.
    void clickTwice(std::string_view name) {
        click(name);
        object(name)->get<Button>()->click();
    }

    int score() { return bot.run().canvasManager->m_point; }

    RunBot bot{*this};
};

}  // namespace vrillo
