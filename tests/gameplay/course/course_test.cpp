/*
 * Checks where platforms, stars, diamonds and the final banner are laid, and that a bot can play
 * over them. Platforms are looked up by number; numbers 2 and 3 lead in, and 4 is the first that
 * ends at a note. The ball moves to the next number with each jump, so lookups through
 * platformRollingOn follow it.
 */
#include <vector>

#include "core/settings/remote_config.h"
#include "engine/render/text_mesh.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/endless_check_point.h"
#include "gameplay/course/items.h"
#include "gameplay/course/perfect_point.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

using CourseLayout = RunTest;

TEST_F(CourseLayout, PlatformsSpanTheirNotesWithAHeadAndATail) {
    bot.openRun(songOf({100, 200, 260, 400}));
    wait(2);
    const Course& course = run().course;
    // The point where the song's time is 0; 100 in the song's times is 5 units from here.
    const float timeZero = course.firstPlatform->farEnd() + 4;
    const struct {
        int number;
        float from, to;
    } spans[] = {{2, -4, -2}, {3, -2, 0}, {4, 0, 5}, {5, 5, 10}, {6, 10, 13}};
    for (const auto& span : spans) {
        const auto platform = course.find(span.number);
        EXPECT_NEAR(platform->nearEnd(), timeZero + span.from - 0.5F, 1e-3) << span.number;
        EXPECT_NEAR(platform->farEnd(), timeZero + span.to + 1.2F, 1e-3) << span.number;
        ASSERT_EQ(static_cast<bool>(platform->perfectPoint), span.number >= 4);
        if (!platform->perfectPoint) continue;
        EXPECT_TRUE(platform->perfectPoint->isRunning());
        // Half a unit before the note is also where the next platform begins.
        EXPECT_NEAR(platform->perfectPoint->object()->worldPosition().z, timeZero + span.to - 0.5F, 1e-3);
    }
    EXPECT_FALSE(course.find(7)) << "the course ends 20 units ahead";

    const auto star = course.find(6)->object()->getInChildren<ItemCheckPoint>();
    EXPECT_NEAR(star->object()->worldPosition().z, course.find(6)->nearEnd() + 2, 1e-3);
    EXPECT_NEAR(glm::length(Vec2(star->object()->worldPosition())), 3.3F, 1e-3);
}

TEST_F(CourseLayout, CrowdedPlatformsNeverReturnToTheLaneJustLeftAndFastOnesAreRapid) {
    const SongRef song = steadySong(40, 40);
    // The gap of 40 is 0.4 seconds: above the first threshold, so nothing is rapid, and below the
    // second.
    for (const float threshold : {0.35F, 0.5F}) {
        song->EMThreshold = threshold;
        bot.openRun(song);
        bot.start();
        bot.playJumps(20);
        const Course& course = run().course;
        // Twenty jumps from platform 4 end on 24. One direction throughout means that the lanes
        // keep going round the same way.
        for (int number = 6; number <= 24; ++number) {
            EXPECT_EQ(course.platformNoteMapping.at(number).direction, course.platformNoteMapping.at(5).direction);
        }
        EXPECT_EQ(course.listRapidPlatform.size() > 0, threshold > 0.4F);
    }
}

TEST_F(CourseLayout, DiamondsKeepTenPlatformsApartAndAreAllCollected) {
    bot.openRun(steadySong(400, 50));
    bot.start();
    std::vector<int> carriers;
    for (int jump = 0; jump < 399; ++jump) {
        bot.playJumps(1);
        const auto platform = run().course.find(run().course.platformRollingOn);
        const auto diamond = platform->object()->getInChildren<ItemDiamond>();
        // Read just after the landing, while the diamond has not been collected yet.
        if (diamond && diamond->object()->activeSelf()) carriers.push_back(platform->number);
    }
    // One more jump takes the ball past a diamond on the last platform looked at.
    bot.playJumps(1);
    // Guards front() and keeps the check of distances from passing on an empty list.
    ASSERT_GE(carriers.size(), 3U);
    EXPECT_GE(carriers.front(), 10);
    for (std::size_t i = 1; i < carriers.size(); ++i) EXPECT_GE(carriers[i] - carriers[i - 1], 10);
    EXPECT_EQ(run().numCollectedDiamonds, std::ssize(carriers));
}

TEST_F(CourseLayout, TheTuningPanelMayRestartTheSpawnerAtAnyTime) {
    RemoteConfig::getInstance().defaultEnableEndlessMode = false;
    bot.openRun(steadySong(20));
    bot.start();
    for (int jump = 0; jump < 20; ++jump) {
        // Restarting before each jump must neither drop nor double a platform, or one of the 20
        // jumps would miss.
        run().updatePlatformPosY();
        run().startRenderPlatforms();
        bot.playJumps(1);
    }
    EXPECT_EQ(countJumps(true), 20);
}

TEST_F(CourseLayout, TheBannerUnfoldsUprightAndSpeedsTheRunUp) {
    bot.openRun(steadySong(10));
    bot.start();
    bot.playJumps(10);
    wait(1);
    const auto banner = run().course.completionPoint;
    EXPECT_TRUE(banner->title->isRunning());
    EXPECT_EQ(banner->subtitle->text(), "Speed +20%");
    EXPECT_FALSE(banner->flag->activeSelf());
    // The banner stands within about 8 degrees of the ball's own upright.
    EXPECT_GT(glm::dot(banner->object()->up(), ball().object()->up()), 0.99F);
    EXPECT_EQ(GameManager::gameSpeed(), 5);

    waitUntil([this] { return run().isCompletionPointCollected; });
    // The announced 20% is added to 5 when the banner is reached, not when it unfolds.
    EXPECT_FLOAT_EQ(GameManager::gameSpeed(), 6);
    EXPECT_EQ(run().getCompleteNotePercent(), 100);
}

}  // namespace
}  // namespace vrillo
