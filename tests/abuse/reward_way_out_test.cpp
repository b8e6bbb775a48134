#include <array>
#include <csignal>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/profile/user.h"
#include "core/util/date_time_helper.h"
#include "economy/rewards/daily_reward.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "gameplay/ball/ball_helper.h"
#include "music/files/song_helper.h"
#include "support/shell.h"
#include "support/songbook_test.h"
#include "support/stored_prefs.h"
#include "support/wall_today.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

constexpr const char* AD_SONG = "Habanera";
/// Locked by stars, and offered for half an hour for an advert.
constexpr const char* STAR_SONG = "Island Hop";
constexpr const char* TIMED_UNLOCK_KEY = "30mins_unlocked_";
constexpr int FREE_BALL = 36;
constexpr int DIAMONDS = 50;
/// The results of a new player's first run, with the double bonus on offer.
constexpr const char* INTO_THE_RESULTS =
    "wait 6\ntap 0.5 0.8\nwait-scene Scene/Summary\nwait 4\nclick btnNoThanks\nwait 14\n";
constexpr const char* INTO_THE_DAILY_REWARD = "wait-scene Scene/DailyReward\nwait 1.5\n";
constexpr const char* INTO_THE_FREE_SHOP = "wait-scene Scene/Songbook\nwait 3\nclick Footer/FreeShop\nwait 2\n";
constexpr const char* INTO_THE_SONG_BOOK = "wait-scene Scene/Songbook\nwait 3\n";
constexpr const char* INTO_THE_DIAMOND_STORE =
    "wait-scene Scene/Songbook\nwait 3\nclick DiamondGroup/Diamonds\nwait 2\n";
/// The store's reward comes when its dialog is collected.
constexpr const char* COLLECTED = "click Collect\nwait 4\n";
/// A little past the end of the video's count, on "Reward earned!".
constexpr const char* TO_ITS_END = "wait 5.5\n";
/// The game waits in the middle of writing its screenshot into the pipe until the test reads it.
constexpr const char* HELD_IN_A_SCREENSHOT = "screenshot pipe\nwait 60\nquit\n";
/// The least that a pipe holds: far less than a screenshot.
constexpr int PIPE_BYTES = 4096;
constexpr int PATIENCE_MS = 60'000;

enum class WayOut { Close, Quit, Terminate };
constexpr std::array WAYS_OUT{WayOut::Close, WayOut::Quit, WayOut::Terminate};

std::string nameOf(WayOut way) {
    switch (way) {
        case WayOut::Close: return "Close, then a quit";
        case WayOut::Quit: return "a quit on \"Reward earned!\"";
        case WayOut::Terminate: return "SIGTERM on \"Reward earned!\"";
    }
    return {};
}

/// What the profile in a folder holds, read from its file.
struct Kept {
    std::optional<std::int64_t> diamonds;
    std::optional<std::int64_t> adSongUnlocked;
    bool starSongUnlockedForAWhile = false;
    std::optional<std::int64_t> freeBallOwned;
    std::optional<std::int64_t> lastClaim;
    std::optional<std::int64_t> nextDailyReward;
    std::optional<std::int64_t> watchedDailyReward;
    std::optional<std::int64_t> freeDiamondAdverts;

    bool operator==(const Kept&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Kept& kept) {
        const auto shown = [](std::optional<std::int64_t> value) {
            return value ? std::to_string(*value) : std::string("none");
        };
        return out << fmt::format(
                   "{} diamonds, song unlocked {}, {} for half an hour, ball owned {}, claim {} of day index {}, next "
                   "{}, {} free diamond adverts",
                   shown(kept.diamonds), shown(kept.adSongUnlocked), kept.starSongUnlockedForAWhile ? "one" : "none",
                   shown(kept.freeBallOwned), shown(kept.lastClaim), shown(kept.watchedDailyReward),
                   shown(kept.nextDailyReward), shown(kept.freeDiamondAdverts));
    }
};

Kept keptIn(const fs::path& folder) {
    const fs::path store = folder / Prefs::FILE_NAME;
    return {storedInt(store, "user_diamonds"),
            storedInt(store, std::string(SongHelper::PREFS_KEY_UNLOCKED_BY_ADS) + AD_SONG),
            !storedText(store, std::string(TIMED_UNLOCK_KEY) + STAR_SONG).value_or("").empty(),
            storedInt(store, BallHelper::getBallPrefKey(FREE_BALL)),
            storedInt(store, DailyRewardScene::PREFS_CLAIM_DAILY),
            storedInt(store, DailyRewardScene::PREFS_LAST_DAILY_REWARD),
            storedInt(store, DailyRewardScene::PREFS_LAST_DAILY_REWARD_WATCH_VIDEO),
            storedInt(store, "watchingCount")};
}

/// The real game in a process of its own, on a copy of a prepared profile, left in a rewarded video once it has said
/// that the reward is earned.
class RewardWayOutTest : public GameTest {
protected:
    /// The prepared profile is the fixture's; a new player's when nothing was prepared.
    void prepare() {
        Prefs::save();
        quit();
        fs::copy(dataDir(), dir / "prepared", fs::copy_options::recursive);
    }

    /// With diamonds to spend. The game outside runs on the real calendar; without today's claim its daily reward
    /// would cover the song book.
    void prepareReturningPlayerWhoHasClaimedToday() {
        prepareReturningPlayer();
        Prefs::setInt(DailyRewardScene::PREFS_CLAIM_DAILY, DateTimeHelper::dateToNumber(wallToday()));
        User::main().setDiamonds(DIAMONDS);
        prepare();
    }

    /// Plays `lines` and then ends there.
    Kept playAndQuit(const std::string& lines) {
        const fs::path folder = startFromThePrepared("without");
        EXPECT_EQ(play(folder, lines + "quit\n"), 0);
        return keptIn(folder);
    }

    /// Plays `lines`, which open the video, to its end, and leaves it that way. `afterClose` follows a Close.
    Kept playAndLeave(const std::string& lines, WayOut way, const std::string& afterClose = {}) {
        const fs::path folder = startFromThePrepared("with");
        const std::string watched = lines + TO_ITS_END;
        switch (way) {
            case WayOut::Close:
                EXPECT_EQ(play(folder, watched + "click Close Advert\nwait 6\n" + afterClose + "quit\n"), 0);
                break;
            case WayOut::Quit: EXPECT_EQ(play(folder, watched + "quit\n"), 0); break;
            // A script that a request to terminate cuts short fails.
            case WayOut::Terminate: EXPECT_EQ(terminate(folder, watched + HELD_IN_A_SCREENSHOT), 1); break;
        }
        EXPECT_THAT(readTextFile(folder / "trace.json").value_or(""),
                    testing::Not(testing::HasSubstr(R"("event":"exception")")));
        return keptIn(folder);
    }

private:
    fs::path startFromThePrepared(const std::string& name) {
        const fs::path folder = dir / name;
        fs::remove_all(folder);
        fs::copy(dir / "prepared", folder, fs::copy_options::recursive);
        return folder;
    }

    std::string game(const fs::path& folder, const std::string& lines) {
        const fs::path script = folder.string() + ".script";
        if (!writeFile(script, asBytes(lines))) throw std::runtime_error("cannot write " + script.string());
        return fmt::format("{} --headless --autoplay --data-dir '{}' --script '{}' --trace '{}'",
                           builtProgram("vrillo"), folder.string(), script.string(), (folder / "trace.json").string());
    }

    int play(const fs::path& folder, const std::string& lines) {
        return runShell(dir.path(), game(folder, lines) + " >/dev/null 2>&1").exitCode;
    }

    /// The signal comes while the game writes its screenshot.
    int terminate(const fs::path& folder, const std::string& lines) {
        const fs::path pipe = dir / "pipe";
        fs::remove(pipe);
        if (mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make a pipe");
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        fcntl(reader, F_SETPIPE_SZ, PIPE_BYTES);
        BackgroundShell running(dir.path(), game(folder, lines));
        pollfd written{.fd = reader, .events = POLLIN, .revents = 0};
        const bool reached = poll(&written, 1, PATIENCE_MS) == 1;
        running.signal(SIGTERM);
        fcntl(reader, F_SETFL, 0);
        char bytes[PIPE_BYTES];
        while (::read(reader, bytes, sizeof bytes) > 0) {
        }
        ::close(reader);
        if (!reached) throw std::runtime_error("the game did not reach the end of the video");
        return running.wait();
    }
};

TEST_F(RewardWayOutTest, TheResultsDoubleBonusIsKeptOnceEarned) {
    prepare();
    const Kept without = playAndQuit(INTO_THE_RESULTS);
    ASSERT_GT(without.diamonds.value_or(0), 0) << "the run paid no bonus";
    Kept doubled = without;
    doubled.diamonds = 2 * *without.diamonds;
    for (const WayOut way : WAYS_OUT) {
        EXPECT_EQ(playAndLeave(std::string(INTO_THE_RESULTS) + "click btnDoubleBonus\n", way), doubled)
            << "after " << nameOf(way);
    }
}

TEST_F(RewardWayOutTest, TheDailyRewardsDoubleClaimIsKeptOnceEarned) {
    prepareReturningPlayer();
    Prefs::remove(DailyRewardScene::PREFS_CLAIM_DAILY);
    User::main().setDiamonds(DIAMONDS);
    prepare();
    const Kept without = playAndQuit(INTO_THE_DAILY_REWARD);
    EXPECT_EQ(without.diamonds, DIAMONDS);
    EXPECT_EQ(without.lastClaim, std::nullopt);
    Kept claimed = without;
    // The first day's ten diamonds, twice.
    claimed.diamonds = DIAMONDS + 20;
    claimed.lastClaim = DateTimeHelper::dateToNumber(wallToday());
    claimed.nextDailyReward = 1;
    claimed.watchedDailyReward = 0;
    for (const WayOut way : WAYS_OUT) {
        EXPECT_EQ(playAndLeave(std::string(INTO_THE_DAILY_REWARD) + "click DailyReward/Watch\n", way), claimed)
            << "after " << nameOf(way);
    }
}

TEST_F(RewardWayOutTest, TheFreeShopsSongAndBallAreKeptOnceEarned) {
    prepareReturningPlayerWhoHasClaimedToday();
    const Kept without = playAndQuit(INTO_THE_FREE_SHOP);
    EXPECT_EQ(without.adSongUnlocked.value_or(0), 0);
    EXPECT_EQ(without.freeBallOwned.value_or(0), 0);
    Kept unlocked = without;
    unlocked.adSongUnlocked = 1;
    Kept owned = without;
    owned.freeBallOwned = 1;
    for (const WayOut way : WAYS_OUT) {
        EXPECT_EQ(playAndLeave(fmt::format("{}click Scene/FreeShop/{}/Watch\n", INTO_THE_FREE_SHOP, AD_SONG), way),
                  unlocked)
            << "after " << nameOf(way);
        EXPECT_EQ(
            playAndLeave(fmt::format("{}click Scene/FreeShop/Ball {}/GetFree\n", INTO_THE_FREE_SHOP, FREE_BALL), way),
            owned)
            << "after " << nameOf(way);
    }
}

TEST_F(RewardWayOutTest, TheStoresFreeDiamondsAndTheUnlockDialogsHalfHourAreKeptOnceEarned) {
    prepareReturningPlayerWhoHasClaimedToday();
    const std::string intoTheUnlockDialog = fmt::format("{}click {}/Unlock\nwait 1.5\n", INTO_THE_SONG_BOOK, STAR_SONG);
    const Kept inTheStore = playAndQuit(INTO_THE_DIAMOND_STORE);
    const Kept inTheDialog = playAndQuit(intoTheUnlockDialog);
    EXPECT_EQ(inTheStore.diamonds, DIAMONDS);
    EXPECT_EQ(inTheStore.freeDiamondAdverts.value_or(0), 0);
    EXPECT_FALSE(inTheDialog.starSongUnlockedForAWhile);
    // The first advert of a day is worth five.
    Kept paid = inTheStore;
    paid.diamonds = DIAMONDS + 5;
    paid.freeDiamondAdverts = 1;
    Kept unlocked = inTheDialog;
    unlocked.starSongUnlockedForAWhile = true;
    for (const WayOut way : WAYS_OUT) {
        EXPECT_EQ(playAndLeave(std::string(INTO_THE_DIAMOND_STORE) + "click FreeDiamonds/Watch\n", way, COLLECTED),
                  paid)
            << "after " << nameOf(way);
        EXPECT_EQ(playAndLeave(intoTheUnlockDialog + "click Watch Offer/Watch\n", way), unlocked)
            << "after " << nameOf(way);
    }
}

}  // namespace
}  // namespace vrillo
