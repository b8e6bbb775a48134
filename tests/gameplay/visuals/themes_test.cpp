#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "core/localisation/language_helper.h"
#include "core/profile/user.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/visuals/backdrops/cube_field.h"
#include "gameplay/visuals/backdrops/grid.h"
#include "gameplay/visuals/ball_preview.h"
#include "gameplay/visuals/platform_templates.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "gameplay/visuals/sky/sun_emission.h"
#include "gameplay/visuals/themes/theme_directors.h"
#include "support/complaints.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

#ifdef __SANITIZE_THREAD__
/// ThreadSanitizer reads the process's memory map, about a megabyte, whenever it holds a race that it found in the
/// software renderer against its suppressions, which may come at any time; what the process reads then says nothing of
/// the game. The other builds count it.
constexpr bool READINGS_ARE_THE_GAMES = false;
#else
constexpr bool READINGS_ARE_THE_GAMES = true;
#endif

/// What this process reads from files, pipes and sockets, less its own readings of the count and what the threads that
/// stream music read of their files as they play.
class BytesRead {
public:
    BytesRead() : start_(count()) {}
    std::uint64_t sinceStart() { return count() - start_; }

private:
    std::uint64_t count() {
        // A stream may read between the two counts; then they are taken again.
        for (;;) {
            const std::uint64_t streamed = readByStreams();
            const std::uint64_t ownBefore = ownReadings_;
            const std::uint64_t total = readBy("/proc/self/io");
            if (readByStreams() == streamed) return total - ownBefore - streamed;
        }
    }

    std::uint64_t readByStreams() {
        std::uint64_t streamed = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            if (readOwn(task.path() / "comm") == "music stream\n") streamed += readBy(task.path() / "io");
        }
        return streamed;
    }

    /// The first line of an io file is "rchar: N"; this reading is counted after N was written.
    std::uint64_t readBy(const std::filesystem::path& io) {
        return std::strtoull(readOwn(io).c_str() + std::strlen("rchar:"), nullptr, 10);
    }

    std::string readOwn(const std::filesystem::path& path) {
        std::array<char, 512> text{};
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t size = read(file, text.data(), text.size() - 1);
        close(file);
        ownReadings_ += std::max<ssize_t>(size, 0);
        return text.data();
    }

    std::uint64_t ownReadings_ = 0;
    std::uint64_t start_;
};

class ThemesTest : public RunTest {
protected:
    void openTheme(Themes theme, int graphicLevel = 2) {
        GameSystem::currentTheme() = theme;
        GameSystem::graphicLevel() = graphicLevel;
        bot.openRun(steadySong(60, 80));
    }
    void land(int jumps) {
        bot.playJumps(jumps);
        wait(0.25);
    }
    static GradientController& sky() { return *GradientController::instance(); }
};

TEST_F(ThemesTest, EachGraphicsLevelMakesExactlyItsEffects) {
    for (const int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        openTheme(Themes::Theme1, level);
        step();
        const auto first = findComponent<Theme1Director>();
        EXPECT_EQ(static_cast<bool>(first->bgLineGroup), level >= 1);
        EXPECT_EQ(static_cast<bool>(first->cubeParticle), level == 2);
        EXPECT_FALSE(sky().starEmitter->activeSelf());

        openTheme(Themes::Theme2, level);
        bot.start();
        wait(1.1);
        const auto second = findComponent<Theme2Director>();
        EXPECT_EQ(second->liveBallTrail && second->ballTrailClone, level >= 1);
        EXPECT_EQ(second->grid->material->textureOffset.y > 0, level >= 1);
        EXPECT_EQ(static_cast<bool>(second->dustRain), level == 2);
        EXPECT_EQ(sky().starEmitter->activeSelf(), level == 2);
    }
}

TEST_F(ThemesTest, EachComboLevelColoursTheCourse) {
    for (const Themes theme : {Themes::Theme1, Themes::Theme2}) {
        openTheme(theme);
        bot.start();
        for (const int level : {1, 2, 3}) {
            bot.playUntil([this, level] { return run().comboLevel == level; });
            EXPECT_EQ(platformMaterials().normal->color, colorsOf(theme).comboColors.at(level - 1).platform);
        }
    }
}

TEST_F(ThemesTest, StreaksTakeTurnsWithTheTwoLiveTrails) {
    openTheme(Themes::Theme2);
    bot.start();
    const auto director = findComponent<Theme2Director>();
    const auto trails = [&] {
        return std::tuple(ball().enableTheme1BallTrail, director->liveBallTrail->activeSelf(),
                          director->ballTrailClone->activeSelf());
    };
    land(2);
    EXPECT_EQ(trails(), std::tuple(false, true, false));
    bot.lateness = -0.75F;
    land(1);
    EXPECT_EQ(trails(), std::tuple(true, false, false));
    bot.lateness = 0;
    land(1);
    EXPECT_EQ(trails(), std::tuple(false, false, true));
    bot.fall();
    EXPECT_EQ(trails(), std::tuple(true, false, false));
}

TEST_F(ThemesTest, TheSunStandsOnTheSkylinePulsesAndSetsWithTheRun) {
    openTheme(Themes::Theme2);
    bot.start();
    const float horizon = findObject("Main Camera")->get<Camera>()->worldToCanvas({0, 0, 1e5F}).y;
    EXPECT_NEAR(sky().ingameGridBackground->object()->worldRect().max.y, horizon, 1);

    const Object sun = findComponent<SunEmission>()->sun;
    bot.playJumps(4);
    bot.playUntil([this] { return ball().isJumping; });
    wait(0.15);
    EXPECT_NEAR(sun->localScale().x, 1.25, 0.03);
    wait(0.55);
    EXPECT_EQ(sun->localScale().x, 1);
    EXPECT_EQ(sky().sunEmission->alpha, 1);

    bot.fall();
    wait(1.6);
    EXPECT_EQ(sky().sunEmission->alpha + sky().ingameSkyBackground->color.a + sky().ingameGridBackground->color.a, 0);
    EXPECT_TRUE(isVisible("Night Sky"));
}

TEST_F(ThemesTest, TheCubeFieldRecyclesItsCubesAndFollowsARestart) {
    EXPECT_EQ(GalaxyBackGround2::clearOfCourse({3, -4}), Vec2(8, 1));
    EXPECT_EQ(GalaxyBackGround2::clearOfCourse({3, -6}), Vec2(3, -6));

    openTheme(Themes::Theme1);
    step();
    EXPECT_EQ(findComponents<BgCubeScript>().size(), 11);
    bot.start();
    bot.playJumps(50);
    bot.fall();
    bot.restartRun();
    wait(1.1);
    EXPECT_EQ(findComponent<GalaxyBackGround2>()->listCube.size(), 11);
    for (const auto& cube : findComponents<BgCubeScript>()) EXPECT_LE(cube->object()->worldPosition().z, 80);
}

// Apart from the next endless song, a run reads no file, compiles no shader and makes no picture or letter from its
// first tap to its end. Shaders are compiled from files, and sounds and pictures decoded from them, so counting what
// the process reads covers all three.
TEST_F(ThemesTest, NothingIsLoadedOrMadeFromTheFirstTapToTheEnd) {
    for (const auto& [theme, language] : {std::pair(Themes::Theme1, "RU"), {Themes::Theme2, "VI"}}) {
        restart();
        User::main().languageCode = language;
        LanguageHelper::loadLanguageFileFromLocal();
        GameSystem::currentTheme() = theme;
        TutorialController::setLaunchedTutorial(false);
        bot.openRun("Emotional EDM");
        wait(1);
        capture();
        host().renderer().draw({});

        // The store reads its journal back as it empties it; what the run saves is written after the count.
        const Prefs::Batch savedAfterTheCount;
        BytesRead bytesRead;
        std::size_t texturesMade = 0;
        const auto draw = [&] {
            texturesMade += Texture::takeChanged().size();
            host().renderer().draw({});
        };
        bot.start();
        bot.playUntil([&] {
            if (Time::frame() % 20 == 0) draw();
            return run().isCompletionPointCollected;
        });
        bot.fall();
        draw();
        if (READINGS_ARE_THE_GAMES) {
            EXPECT_EQ(bytesRead.sinceStart(), 0) << language;
        }
        EXPECT_EQ(texturesMade, 0) << language;
    }
}

TEST_F(ThemesTest, EveryBallHasASkinOfItsOwnAndAPreview) {
    const Complaints complaints;
    std::set<std::string> names;
    std::set<Bytes> skins;
    for (const BallData& ball : BallHelper::ballList()) {
        Resources::instantiate("balls/" + ball.prefabName, Scenes::persistentRoot());
        EXPECT_TRUE(ballPreview(ball.iconName));
        names.insert(ball.prefabName);
        skins.insert(readFile(builtinDir() / "balls" / (ball.prefabName + ".png")).value());
    }
    EXPECT_EQ(skins.size(), names.size());
    EXPECT_THAT(complaints.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace vrillo
