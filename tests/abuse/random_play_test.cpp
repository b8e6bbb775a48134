#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "abuse/soak_setting.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "engine/base/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_manager.h"
#include "screens/songbook/songbook.h"
#include "support/online_profile.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

enum class Profile { New, Rich, Challenge };

constexpr int RICH_DIAMONDS = 100000;
/// Taps and back keys that it may take to reach the song book from anywhere: out of a run by falling, through the
/// summary, and out of dialogs stacked on each other.
constexpr int WAY_HOME_STEPS = 40;
constexpr double WAY_HOME_WAIT = 1.5;
/// In seconds of game time.
constexpr double HOME_EVERY = 120;
/// The buttons that leave the advert, the summary's revive offer and the summary.
constexpr std::array EXITS{"Close Advert", "btnNoThanks", "buttonHome"};

int firstSeed() {
    return soakSetting("VRILLO_SOAK_FIRST_SEED", 1);
}
int seedCount() {
    return soakSetting("VRILLO_SOAK_SEEDS", 2);
}
double minutesPerSeed() {
    return soakSetting("VRILLO_SOAK_MINUTES", 2);
}

bool isHome() {
    const auto& roots = Scenes::roots();
    const auto book = Songbook::instance();
    return !roots.empty() && roots.back()->name() == SceneHelper::SN_SONGBOOK && book && book->isFocus &&
           TestGame::isClickable("Settings");
}

/// A player who taps, drags, presses back and waits at random.
class RandomPlayTest : public GameTest, public testing::WithParamInterface<std::tuple<Profile, int>> {
protected:
    void SetUp() override {
        const auto [profile, seed] = GetParam();
        setSeed(seed);
        random_.seed(seed);
        if (profile != Profile::New) prepareReturningPlayer();
        if (profile == Profile::Rich) User::main().setDiamonds(RICH_DIAMONDS);
        if (profile == Profile::Challenge) loadOnlineProfile();
        boot();
        if (profile == Profile::Challenge) signIn();
    }

    float fraction() { return std::uniform_real_distribution<float>(0, 1)(random_); }
    double seconds(double most) { return std::uniform_real_distribution<double>(0, most)(random_); }

    void act() {
        const float choice = fraction();
        if (choice < 0.45F) {
            tap(fraction(), fraction());
        } else if (choice < 0.65F) {
            // Jumps in a run, and the buttons along the bottom elsewhere.
            tap(fraction(), 0.5F + fraction() / 2);
        } else if (choice < 0.8F) {
            drag({fraction(), fraction()}, {fraction(), fraction()}, 0.05 + seconds(0.5));
        } else if (choice < 0.9F) {
            back();
        } else {
            wait(seconds(4));
        }
        wait(seconds(0.4));
    }

    /// Gives whether the song book could be reached.
    bool goHome() {
        for (int step = 0; step < WAY_HOME_STEPS && !isHome(); ++step) {
            if (const auto exit = std::ranges::find_if(EXITS, isClickable); exit != std::end(EXITS)) {
                click(*exit);
            } else if (findComponent<GameManager>() && !GameManager::isPlaying() &&
                       !Scenes::isLoaded(SceneHelper::SN_SUMMARY)) {
                // Out of a run by starting it and falling.
                tap(0.5F, 0.8F);
            } else if (step % 2 == 1) {
                // Introductions over the song book go at a tap anywhere, and have no back key.
                tap(0.03F, 0.4F);
            } else {
                back();
            }
            wait(WAY_HOME_WAIT);
            restartIfQuit();
        }
        if (!isHome()) keepTheScreen();
        return isHome();
    }

    void keepTheScreen() {
        const char* folder = std::getenv("VRILLO_SOAK_SHOTS");
        if (folder == nullptr) return;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test->name();
        std::ranges::replace(name, '/', '-');
        screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    void restartIfQuit() {
        if (!Platform::quitRequested()) return;
        restart();
        ++restarts_;
    }

    std::mt19937_64 random_;
    int restarts_ = 0;
};

TEST_P(RandomPlayTest, NothingBreaksAndTheSongBookCanAlwaysBeReachedAgain) {
    const double end = minutesPerSeed() * 60;
    double played = 0;
    double nextHome = HOME_EVERY;
    while (played < end) {
        const double before = Time::unscaledNow();
        act();
        restartIfQuit();
        played += std::max(0.0, Time::unscaledNow() - before);
        ASSERT_GE(User::main().diamonds(), 0) << fmt::format("after {:.0f} s", played);
        if (played >= nextHome) {
            ASSERT_TRUE(goHome()) << fmt::format("stuck after {:.0f} s; on the screen: {}", played,
                                                 fmt::join(visibleTexts(), " | "));
            nextHome = played + HOME_EVERY;
        }
    }
    ASSERT_TRUE(goHome()) << "on the screen: " << fmt::format("{}", fmt::join(visibleTexts(), " | "));
    RecordProperty("played_seconds", static_cast<int>(played));
    RecordProperty("restarts", restarts_);
    std::set<std::string> scenes;
    int jumps = 0;
    for (const TraceEvent& event : trace) {
        if (event.kind == TraceEvent::Kind::Scene) scenes.insert(event.name);
        if (event.kind == TraceEvent::Kind::Jump) ++jumps;
    }
    RecordProperty("scenes", fmt::format("{}", fmt::join(scenes, " ")));
    RecordProperty("jumps", jumps);
}

std::string nameOf(const testing::TestParamInfo<RandomPlayTest::ParamType>& info) {
    static constexpr const char* NAMES[] = {"New", "Rich", "Challenge"};
    return fmt::format("{}{}", NAMES[static_cast<int>(std::get<0>(info.param))], std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest,
                         testing::Combine(testing::Values(Profile::New, Profile::Rich, Profile::Challenge),
                                          testing::Range(firstSeed(), firstSeed() + seedCount())),
                         nameOf);

}  // namespace
}  // namespace vrillo
