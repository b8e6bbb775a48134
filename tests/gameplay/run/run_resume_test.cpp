/*
 * Plays whole runs through the bot and checks where a continue or a restart puts the ball, and
 * which score, stars and objects remain. The tests share one cycle: open a run, start it, play
 * some jumps, fall, continue or restart, then start again. The expected scores fit a streak whose
 * nth jump adds n + 1, so n jumps in a row make n(n + 3) / 2, for example 65 for 10.
 */
#include "core/settings/remote_config.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/items.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

class Resuming : public RunTest {
protected:
    Resuming() {
        Scenes::add("Scene/Summary", [](Object) {});
    }

    void fallAndContinue() {
        bot.fall();
        bot.continueRun();
        bot.start();
    }
    /// Jumps where there is no platform to land on.
    void jumpIntoNothing() {
        // The tap is queued first, so that it is there to be taken during the fall.
        RunBot::queueTap();
        bot.fall();
    }
};

TEST_F(Resuming, AContinueGoesOnAtTheMissedNoteWithHeadPiecesThatShrinkAway) {
    bot.openRun(steadySong(60));
    bot.start();
    bot.playJumps(10);
    bot.fall();
    bot.continueRun();
    tap();
    wait(0.9);
    EXPECT_FALSE(GameManager::isPlaying());

    const Course& course = run().course;
    const int restart = course.platformRollingOn;
    EXPECT_EQ(course.platformNoteMapping.at(restart).noteIndex, 10);
    EXPECT_NEAR(course.find(restart)->farEnd() - ball().z(), 10.3F, 1e-3);
    // The pieces go one after another: the next platform's is down to 0.01 but still shown, while
    // the one after it is already switched off.
    EXPECT_NEAR(course.find(restart + 1)->headCube->localScale().z, 0.01F, 1e-4);
    EXPECT_TRUE(course.find(restart + 1)->headCube->activeSelf());
    EXPECT_FALSE(course.find(restart + 2)->headCube->activeSelf());

    bot.start();
    bot.playUntil([this] { return run().checkpoint == 3; });
    EXPECT_EQ(countJumps(true), 60);
    // 10 jumps before the fall make 65 and the other 50 make 50 * 53 / 2 = 1325; one unbroken
    // streak of 60 would make 1890.
    EXPECT_EQ(score(), 65 + 1325) << "the streak begins again";
    EXPECT_EQ(run().lastScore, 65);
}

TEST_F(Resuming, AFallAtEveryNoteStillEarnsEachStarOnce) {
    bot.openRun(steadySong(12));
    bot.start();
    for (int note = 0; note < 12; ++note) {
        fallAndContinue();
        // Here note is also the number of jumps made, and 12 notes give a star after every fourth:
        // none at note 3, one at note 4, two at note 8.
        EXPECT_EQ(run().checkpoint, (note > 3 ? 1 : 0) + (note > 7 ? 1 : 0)) << note;
        bot.playJumps(1);
    }
    bot.playUntil([this] { return run().isCompletionPointCollected; });
    EXPECT_EQ(run().checkpoint, 3);
    EXPECT_EQ(countJumps(true), 12);
}

TEST_F(Resuming, AFallJustShortOfTheLastStarGoesOnAtTheLastNote) {
    bot.openRun(steadySong(12));
    bot.start();
    bot.playJumps(11);
    // Only the twelfth jump is mistimed. The lateness has to be 0 again before the run goes on, or
    // the resumed jump would be mistimed as well.
    bot.lateness = -1;
    bot.playUntil([this] { return ball().isJumping; });
    jumpIntoNothing();
    ASSERT_EQ(run().checkpoint, 2);

    bot.lateness = 0;
    bot.continueRun();
    bot.start();
    bot.playJumps(1);
    wait(0.5);
    EXPECT_EQ(run().checkpoint, 3);
}

TEST_F(Resuming, ReviveAnywhereGoesBackToTheLastCheckpointAndItsScore) {
    RemoteConfig::getInstance().defaults[RemoteConfig::KEY_REVIVE_ANYWHERE] = true;
    bot.openRun(steadySong(30));
    bot.start();
    bot.playJumps(15);
    fallAndContinue();
    // The 15 jumps made 15 * 18 / 2 = 135, which lastScore keeps, while the score drops to the 65
    // held at the checkpoint after 10 of the 30 notes.
    EXPECT_EQ(score(), 65);
    EXPECT_EQ(run().lastScore, 135);
    bot.playJumps(1);
    EXPECT_EQ(run().comingNoteIndex, 10);
    EXPECT_EQ(run().checkpoint, 1);
}

TEST_F(Resuming, AContinueInALapBeginsTheLapsAgainWithTheScoreOfTheSong) {
    for (const int lapJumps : {0, 25}) {
        bot.openRun(steadySong(20));
        bot.start();
        bot.playJumps(20 + lapJumps);
        wait(0.25);
        jumpIntoNothing();
        // After 25 more jumps the score may no longer be that of the song alone, so the total for
        // its 20 notes is written out: 20 * 23 / 2 = 230.
        const int songScore = lapJumps == 0 ? score() : 230;
        bot.continueRun();
        bot.start();
        EXPECT_EQ(score(), songScore);
        EXPECT_EQ(run().endlessModeContinueCount, 1);
        EXPECT_FLOAT_EQ(GameManager::gameSpeed(), 6);
        bot.playJumps(25);
        EXPECT_EQ(run().checkpoint, 3);
    }
}

TEST_F(Resuming, AnEndlessRunContinuesAnywhereInATrack) {
    bot.openRun(SongRef());
    bot.start();
    for (int jumps = 0; jumps < 100; ++jumps) {
        fallAndContinue();
        bot.playJumps(1);
    }
    EXPECT_EQ(countJumps(true), 100);
}

TEST_F(Resuming, TwentyRestartsEachBeginAfreshAndLeaveNothingBehind) {
    for (const int mode : {GameManager::MODE_NOMAL, GameManager::MODE_ENDLESS, GameManager::MODE_CHALLENGE}) {
        SCOPED_TRACE(mode);
        bot.openRun(steadySong(20), mode);
        wait(3);
        const auto countObjects = [this] { return run().object()->getAll<Component>().size(); };
        // Counted after the same 3 s wait that follows each restart, so that like is compared with
        // like.
        const std::size_t before = countObjects();
        for (int restart = 0; restart < 20; ++restart) {
            bot.start();
            bot.playJumps(mode == GameManager::MODE_CHALLENGE ? 8 : 25);
            bot.fall();
            bot.restartRun();
            wait(3);
            ASSERT_TRUE(isVisible("TextStart"));
            ASSERT_EQ(score() + run().checkpoint + run().endlessLap + run().numCollectedDiamonds, 0);
            ASSERT_EQ(GameManager::gameSpeed(), mode == GameManager::MODE_ENDLESS ? 4 : 5);
        }
        // Two components left behind by each of the 20 restarts would add 40 and go over the slack
        // of 30.
        EXPECT_LE(countObjects(), before + 30);
    }
}

}  // namespace
}  // namespace vrillo
