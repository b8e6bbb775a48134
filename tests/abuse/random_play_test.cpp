/*
 * Lets a random player loose on the game from three kinds of profile and checks that the diamonds
 * do not go below zero and that the song book stays within reach. SetUp gives the game and the
 * player the same seed and prepares the profile before booting. The test then acts until the play
 * time is used up, asking for the way home about every two minutes of game time and once more at
 * the end.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "abuse/random_player.h"
#include "abuse/soak_setting.h"
#include "core/profile/user.h"
#include "support/online_profile.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

// The order matches NAMES in nameOf, which is indexed by these values.
enum class Profile { New, Rich, Challenge };

constexpr int RICH_DIAMONDS = 100000;
/// In seconds of game time.
constexpr double HOME_EVERY = 120;

int firstSeed() {
    return soakSetting("VRILLO_SOAK_FIRST_SEED", 1);
}
int seedCount() {
    return soakSetting("VRILLO_SOAK_SEEDS", 2);
}
double minutesPerSeed() {
    return soakSetting("VRILLO_SOAK_MINUTES", 2);
}

class RandomPlayTest : public GameTest, public testing::WithParamInterface<std::tuple<Profile, int>> {
protected:
    void SetUp() override {
        const auto [profile, seed] = GetParam();
        setSeed(seed);
        player.emplace(static_cast<TestGame&>(*this), seed);
        if (profile != Profile::New) prepareReturningPlayer();
        if (profile == Profile::Rich) User::main().setDiamonds(RICH_DIAMONDS);
        if (profile == Profile::Challenge) loadOnlineProfile();
        boot();
        if (profile == Profile::Challenge) signIn();
    }

    void keepTheScreen() {
        const char* folder = std::getenv("VRILLO_SOAK_SHOTS");
        if (folder == nullptr) return;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test->name();
        // The parameter puts a slash into the test name, as in "/Rich2", which would otherwise be
        // taken for a subfolder.
        std::ranges::replace(name, '/', '-');
        screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    std::optional<RandomPlayer> player;
};

TEST_P(RandomPlayTest, NothingBreaksAndTheSongBookCanAlwaysBeReachedAgain) {
    const double end = minutesPerSeed() * 60;
    double played = 0;
    double nextHome = HOME_EVERY;
    // FAIL returns from the lambda alone, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE to
    // end the test too.
    const auto expectHome = [&] {
        if (player->goHome()) return;
        keepTheScreen();
        FAIL() << fmt::format("stuck after {:.0f} s; on the screen: {}", played, fmt::join(visibleTexts(), " | "));
    };
    while (played < end) {
        played += player->act();
        ASSERT_GE(User::main().diamonds(), 0) << fmt::format("after {:.0f} s", played);
        if (played >= nextHome) {
            ASSERT_NO_FATAL_FAILURE(expectHome());
            // Counted from now, not from the last mark: a check at 130 s sets the next to 250 s.
            nextHome = played + HOME_EVERY;
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectHome());
    RecordProperty("played_seconds", static_cast<int>(played));
    RecordProperty("restarts", player->restarts);
}

std::string nameOf(const testing::TestParamInfo<RandomPlayTest::ParamType>& info) {
    static constexpr const char* NAMES[] = {"New", "Rich", "Challenge"};
    return fmt::format("{}{}", NAMES[static_cast<int>(std::get<0>(info.param))], std::get<1>(info.param));
}

// By default the seeds are 1 and 2, as Range leaves out its end, which with three profiles makes
// six tests, from New1 to Challenge2.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest,
                         testing::Combine(testing::Values(Profile::New, Profile::Rich, Profile::Challenge),
                                          testing::Range(firstSeed(), firstSeed() + seedCount())),
                         nameOf);

}  // namespace
}  // namespace vrillo
