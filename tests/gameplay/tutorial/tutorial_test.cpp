/*
 * Checks when the tutorial's overlays appear over a run, when they go, and when the lesson counts
 * as done. The tests read the visible texts and the number of TutorialController components while
 * the bot plays. The stored launched_tutorial flag stays unset until the lesson has been played
 * through, so a fall before that leaves it to be taught again.
 */
#include "core/localisation/language_helper.h"
#include "core/profile/user.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

class TutorialTest : public RunTest {
protected:
    // Compares whole texts, so a leading space counts, as in " KEEP GOING".
    static bool shows(const std::string& text) { return std::ranges::count(visibleTexts(), text) > 0; }
    static std::size_t overlays() { return findComponents<TutorialController>().size(); }
};

TEST_F(TutorialTest, ANewProfileIsCountedIntoItsFirstJumpsAndThenNeverAgain) {
    quit();
    boot();
    bot.start();
    bot.playUntil([] { return shows("TAP TO JUMP"); });
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_EQ(textOf("Number"), digit);
        wait(1);
    }
    EXPECT_TRUE(shows("JUMP NOW!"));
    EXPECT_EQ(bot.taps, 0);
    // The countdown has to end with the next mark at most half a second ahead, which is 2.5 units
    // at a speed of 5.
    EXPECT_LE(*bot.nextMark() - ball().z(), 0.5F * GameManager::gameSpeed());

    bot.playUntil([] { return shows("WELL DONE"); });
    EXPECT_EQ(bot.taps, 2);
    EXPECT_TRUE(shows(" KEEP GOING"));
    // Two jumps bring the praise but do not finish the lesson; the flag is set after two more.
    EXPECT_FALSE(Prefs::getInt("launched_tutorial", 0));
    bot.playJumps(2);
    EXPECT_EQ(Prefs::getInt("launched_tutorial", 0), 1);
    EXPECT_EQ(overlays(), 0);

    bot.openRun("Emotional EDM");
    bot.start();
    wait(4);
    EXPECT_EQ(overlays(), 0);
}

TEST_F(TutorialTest, AFallClearsTheOverlaysAndARestartTeachesAgain) {
    bot.openRun("Emotional EDM");
    bot.start();
    bot.fall();
    step();
    EXPECT_EQ(overlays(), 0);

    bot.restartRun();
    bot.start();
    wait(3);
    EXPECT_EQ(overlays(), 1);
    EXPECT_TRUE(shows("TAP TO JUMP"));
}

TEST_F(TutorialTest, OtherSongsAndAnEarlyFirstNoteHaveNone) {
    const SongRef early = songOf({50, 150, 250, 350, 450, 550});
    // This song carries the tutorial's song id, so only its early first note can keep the overlays
    // away.
    early->songId = "Emotional EDM";
    for (const SongRef& song : {RunBot::readySong("Ode to Joy"), early}) {
        bot.openRun(song);
        bot.start();
        // The same bot plays both songs, so the four taps, as many as the lesson takes, are
        // counted from this song's start.
        bot.playUntil([this, before = bot.taps] { return overlays() > 0 || bot.taps == before + 4; });
        EXPECT_EQ(overlays(), 0);
        EXPECT_FALSE(TutorialController::launchedTutorial());
    }
}

TEST_F(TutorialTest, EveryLanguageFitsAtAReadableSize) {
    bot.openRun("Ode to Joy");
    for (const char* language : LanguageHelper::LANGUAGES) {
        User::main().languageCode = language;
        // The language is loaded before the overlay is made, so that its texts come up in that
        // language.
        LanguageHelper::loadLanguageFileFromLocal();
        const Object overlay = Resources::instantiate("Tutorial", run().canvasManager->object());
        step();
        for (const auto& text : overlay->getAll<Text>(Search::ActiveOnly)) {
            EXPECT_FALSE(text->wasCut()) << text->text();
            EXPECT_GE(text->fittedSize(), 26) << text->text();
        }
    }
}

}  // namespace
}  // namespace vrillo
