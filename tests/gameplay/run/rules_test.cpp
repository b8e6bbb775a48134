/*
 * Checks the rules of runs and courses as plain functions on short hand-made tracks, without a
 * scene or a clock. Times are in seconds and notes are counted from 0.
 */
#include <initializer_list>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "gameplay/course/course_rules.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SongModel::Track trackOf(std::initializer_list<float> times) {
    SongModel::Track track;
    for (const float time : times) track.notes.emplace_back().time = time;
    return track;
}

TEST(RunRules, OnlyTwoOrMoreFastGapsMakeAFastRun) {
    // The gaps are 0.4, 0.4, 0.6 and 0.6, so notes 0 and 1 begin fast ones; the note that ends the
    // run is not listed.
    EXPECT_THAT(findEMPlatforms(trackOf({1, 1.4F, 1.8F, 2.4F, 3}).notes, 0.5F), ElementsAre(0, 1));
    // The lone fast gap after note 0 does not count, but the three from note 2 on do.
    EXPECT_THAT(findEMPlatforms(trackOf({1, 1.4F, 2, 2.4F, 2.8F, 3.2F}).notes, 0.5F), ElementsAre(2, 3, 4));
    EXPECT_THAT(findEMPlatforms(trackOf({1, 1.4F}).notes, 0.5F), IsEmpty());
}

TEST(RunRules, AFastRunClimbsThenGoesOneFurtherAndOneBack) {
    for (int seed = 0; seed < 8; ++seed) {
        // The seed decides the side, so the expectations compare with the first step instead of a
        // fixed lane.
        Random::seed(seed);
        LaneWalk walk;
        // The second round uses the same walk, to show that a finished run leaves nothing behind
        // for the next.
        for (int run = 0; run < 2; ++run) {
            const int side = walk.step(true);
            // The braces evaluate from left to right, which matters because each call advances the
            // walk.
            const std::vector steps{walk.step(true), walk.step(false), walk.step(false)};
            EXPECT_THAT(steps, ElementsAre(side, side, -side));
        }
    }
}

TEST(RunRules, HeadAndTailDecayByPlatformOrByTimeDownToTheFloor) {
    const auto track = trackOf({1, 2, 30});
    CourseTuning tuning{.headLength = 0.5F,
                        .tailLength = 1.2F,
                        .minExpansionLength = 0.2F,
                        .decrementPerPlatformHead = 0.1F,
                        .decrementPerSecondTail = 0.1F,
                        .tailExpansionDecreaseByPlatform = false};
    const struct {
        int note;
        float head, tail;
    } cases[] = {{-1, 0.6F, 1.2F}, {1, 0.4F, 1.0F}, {2, 0.3F, 0.2F}, {3, 0.3F, 0.2F}};
    for (const auto& each : cases) {
        tuning.calculateExpansionLength(track.notes, each.note);
        EXPECT_NEAR(tuning.currentHeadLength, each.head, 1e-5) << each.note;
        EXPECT_NEAR(tuning.currentTailLength, each.tail, 1e-5) << each.note;
    }
}

TEST(RunRules, ThePerfectWindowAndTheComboLevels) {
    EXPECT_TRUE(isPerfectTakeOff(-0.29F, 0));
    EXPECT_TRUE(isPerfectTakeOff(0.29F, 0));
    // The window is open at both ends: 0.3 itself is no longer perfect.
    EXPECT_FALSE(isPerfectTakeOff(-0.3F, 0));
    EXPECT_FALSE(isPerfectTakeOff(0.3F, 0));
    std::vector<int> levels;
    for (const int streak : {0, 4, 5, 14, 15, 29, 30, 500}) levels.push_back(comboLevelOf(streak));
    EXPECT_THAT(levels, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3));
}

TEST(RunRules, TheLastNoteIs99PercentUntilTheThirdCheckpoint) {
    const auto track = trackOf({1, 2, 3});
    // Note 1 is the second of three, and 66.7 is cut down to 66.
    EXPECT_EQ(percentOfNote(track, 1, 0), 66);
    EXPECT_EQ(percentOfNote(track, 2, 2), 99);
    EXPECT_EQ(percentOfNote(track, 2, 3), 100);
    // An index past the last note is held at 100.
    EXPECT_EQ(percentOfNote(track, 3, 3), 100);
}

TEST(RunRules, BannersAnnounceTheNextLap) {
    EXPECT_EQ(lapBanner(0).title, "ENDLESS MODE");
    EXPECT_EQ(lapBanner(0).subtitle, "Speed +20%");
    // The bonus is 20% for each lap, counted from the one about to begin: (2 + 1) * 20.
    EXPECT_EQ(lapBanner(2).subtitle, "Speed +60%");
    EXPECT_EQ(lapBanner(12).title, "Legendary!");
}

}  // namespace
}  // namespace vrillo
