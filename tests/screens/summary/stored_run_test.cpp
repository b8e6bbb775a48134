#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/profile/user.h"
#include "music/catalogue/score.h"
#include "screens/rate_us/rate_us_manager.h"
#include "summary_test.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

/// Long enough for the offer to run out and the results to be presented.
constexpr double OFFER_AND_RESULTS = 24;

/// What the profile holds of a run of the song.
struct Kept {
    int diamonds = 0;
    int stars = 0;
    int bestStars = 0;
    int bestScore = 0;
    int songsFinished = 0;
    int goodRuns = 0;

    bool operator==(const Kept&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Kept& kept) {
        return out << fmt::format("{} diamonds, {} stars, best {} stars and {} points, {} songs finished, {} good runs",
                                  kept.diamonds, kept.stars, kept.bestStars, kept.bestScore, kept.songsFinished,
                                  kept.goodRuns);
    }
};

/// The song is played to its end and to a fall in the laps after it, which offers a continue.
class StoredRunTest : public SummaryTest {
protected:
    Kept kept() const {
        return {User::main().diamonds(),
                User::main().stars(),
                Score::loadBestStars(file_),
                Score::loadBestScore(file_),
                Prefs::getInt("total_song_finish"),
                RateUsManager::counter2()};
    }

    /// As the next start finds it.
    Kept keptAfterQuitting() {
        quit();
        const Kept stored = kept();
        quit();
        return stored;
    }

private:
    std::string file_ = RunBot::readySong(SONG)->file;
};

TEST_F(StoredRunTest, AWindowClosedTwoSecondsIntoTheOfferKeepsWhatTheRunKeepsWhenTheOfferRunsOut) {
    quit();
    fs::copy(dataDir(), dir / "new", fs::copy_options::recursive);
    bootWithoutScene();
    fallWithStars(3);
    wait(2);
    const Kept closed = keptAfterQuitting();

    fs::remove_all(dataDir());
    fs::copy(dir / "new", dataDir(), fs::copy_options::recursive);
    bootWithoutScene();
    fallWithStars(3);
    wait(OFFER_AND_RESULTS);
    const Kept whole = keptAfterQuitting();

    EXPECT_EQ(whole.stars, 3);
    EXPECT_EQ(whole.bestStars, 3);
    EXPECT_GT(whole.bestScore, 0);
    EXPECT_GT(whole.diamonds, 0);
    EXPECT_EQ(whole.songsFinished, 1);
    EXPECT_EQ(closed, whole);
}

TEST_F(StoredRunTest, TheCountersShowTheRunOnlyWithItsResultsAndAContinueAddsOnlyWhatItEarnsAfter) {
    fallWithStars(3);
    const int pickedUp = bot.run().numCollectedDiamonds;
    const Kept first = kept();
    EXPECT_EQ(first.stars, 3);
    EXPECT_EQ(first.songsFinished, 1);
    EXPECT_EQ(textOf("Summary/Diamonds"), "0");
    EXPECT_EQ(textOf("Summary/Stars"), "0");

    clickTwice("btnContinueAds");
    watchAdvert();
    waitSceneGone(SUMMARY);
    EXPECT_EQ(textOf("Diamonds"), "0");
    wait(2);
    bot.start();
    bot.playUntil([this, pickedUp] { return bot.run().numCollectedDiamonds > pickedUp; });
    bot.fall();
    waitScene(SUMMARY);
    const int pickedUpAfter = bot.run().numCollectedDiamonds - pickedUp;
    EXPECT_EQ(textOf("Summary/Diamonds"), "0");
    wait(PRESENTATION);

    // The bonus that the results show is the whole run's, and it is paid once.
    const std::string bonus = textOf("diamondReward").substr(1);
    EXPECT_EQ(textOf("Summary/Diamonds"), bonus);
    EXPECT_EQ(textOf("Summary/Stars"), "3");
    const Kept second = keptAfterQuitting();
    EXPECT_EQ(std::to_string(second.diamonds), bonus);
    EXPECT_EQ(second.diamonds, first.diamonds + pickedUpAfter);
    EXPECT_EQ(second.stars, 3);
    EXPECT_EQ(second.songsFinished, 1);
    EXPECT_EQ(second.goodRuns, 1);
}

}  // namespace
}  // namespace vrillo
