/*
 * Checks a ring made of ten segments, a smooth countdown ring and two picture loaders. The ring is
 * built from a piece supplied by the test, and its state is read back as a string with one
 * character for each segment. The countdown is followed through start, pause, resume and stop with
 * the game's time scale at zero.
 */
#include "core/ui/widgets/circle_progress_bar.h"
#include "core/ui/widgets/circle_progress_bar_smooth.h"
#include "core/ui/widgets/picture_loaders.h"
#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace vrillo {
namespace {

using ProgressWidgetsTest = UiTest;

// Serves as the prefab for one segment. The child name "On" matters, because the test looks it up
// to see whether the segment is lit.
void buildPiece(Object root) {
    const auto piece = root->add<ProgressBarPiece>();
    piece->barActive = root->addChild("On")->add<Image>();
    piece->barInActive = root->addChild("Off")->add<Image>();
}

TEST_F(ProgressWidgetsTest, SegmentsLightUpClockwiseFromTheTop) {
    const auto ring = canvas->add<CircleProgressBar>();
    ring->groupProgressBar = box(canvas, {196, 196});
    ring->progressLabel = canvas->add<Text>();
    ring->barPrefab = buildPiece;
    step();
    const Object first = ring->listProgressBar.at(0);
    // The first segment sits 18 degrees clockwise from the top, half of a 36-degree share. With
    // radius 196 / 2 = 98 this gives 98 * sin 18 = 30.28 and 98 * cos 18 = 93.2, and the clockwise
    // turn reads as 360 - 18 = 342.
    EXPECT_NEAR(first->localPosition().x, 30.28, 0.01);
    EXPECT_NEAR(first->localPosition().y, 93.2, 0.01);
    EXPECT_NEAR(first->localEuler().z, 342, 0.01);
    EXPECT_EQ(first->localScale(), Vec3(0.5F, 0.5F, 0));

    // Levels outside 0 to 10 are limited before they reach the label and the segments.
    for (const auto& [level, shown] : {std::pair{-3, "0 .........."}, {15, "10 ##########"}, {4, "4 ####......"}}) {
        ring->setProgress(level);
        std::string seen = ring->progressLabel->text() + " ";
        for (const Object piece : ring->listProgressBar) seen += piece->find("On")->activeSelf() ? '#' : '.';
        EXPECT_EQ(seen, shown);
    }
}

TEST_F(ProgressWidgetsTest, TheCountdownRunsInRealTimeAndCanBePausedAndStopped) {
    const auto countdown = canvas->add<CircleProgressBarSmooth>();
    countdown->label = canvas->add<Text>();
    countdown->bar = canvas->add<Ring>(WHITE, 10.0F);
    int completed = 0;
    // A stopped game clock must not hold up the countdown.
    Time::setScale(0);
    countdown->startCountDown([&] { ++completed; });
    wait(3.4);
    countdown->pauseCountDown();
    wait(20);
    // After 3.4 of 10 seconds 6.6 remain. The label rounds this up to 7, the bar shows 0.66, and
    // the 20 paused seconds change neither.
    EXPECT_EQ(countdown->label->text(), "7");
    EXPECT_NEAR(countdown->bar->fillAmount, 0.66, 0.001);
    countdown->resumeCountDown();
    // The running time is now 3.4 + 6.5 = 9.9 s, just short of the end.
    wait(6.5);
    EXPECT_EQ(completed, 0);
    wait(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(countdown->label->text(), "1");

    countdown->startCountDown([&] { ++completed; });
    EXPECT_EQ(countdown->label->text(), "10");
    countdown->stopCountDown();
    // Resuming after a stop must not revive the countdown, so the callback count stays at 1.
    countdown->resumeCountDown();
    wait(11);
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressWidgetsTest, LoadersShowABuiltInPictureOrStayDark) {
    // A name that leads out of the picture folder is treated like a missing picture.
    for (const auto& [name, exists] : {std::pair{"bgs1.png", true}, {"missing.png", false}, {"../x.png", false}}) {
        const auto logo = box(canvas, {10, 10})->add<Image>();
        canvas->add<LogoLoader>(name, logo);
        const auto picture = box(canvas, {10, 10})->add<Image>();
        picture->object()->add<SpriteLoader>(name);
        step(5);
        // Without a picture the LogoLoader also hides its image, while both images end up black
        // and without a sprite.
        EXPECT_EQ(logo->object()->activeSelf(), exists) << name;
        for (const auto& image : {logo, picture}) {
            EXPECT_EQ(image->color, exists ? WHITE : BLACK) << name;
            EXPECT_EQ(static_cast<bool>(image->sprite), exists) << name;
        }
    }
}

}  // namespace
}  // namespace vrillo
