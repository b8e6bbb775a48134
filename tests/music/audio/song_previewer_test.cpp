/*
 * Plays song previews and checks them by three traces: the progress reported, the log of how each
 * one stopped, and the loudness of the recorded output over time. Starting a preview cuts the one
 * that is running.
 */
#include "music/audio/song_previewer.h"

#include "core/sound/sound_manager.h"
#include "support/listening_test.h"
#include "support/music_files.h"

namespace vrillo {
namespace {

class SongPreviewerTest : public ListeningTest {
protected:
    // Each song is a 3 s tone, and its stop is logged with its name and whether it ran to its end.
    PreviewRef preview(const std::string& name) {
        writeMp3(dataDir() / (name + ".mp3"), tone(440, 3));
        return SongPreviewer::createPreviewData(
            std::make_shared<SongData>(SongData{.mp3 = name, .isEncrypted = true}),
            [this](float fraction) { progress = fraction; },
            [this, name](bool ranToEnd) { stops += name + (ranToEnd ? " ended;" : " cut;"); });
    }

    const Handle<SongPreviewer> previewer = makeObject()->add<SongPreviewer>();
    float progress = 0;
    std::string stops;
};

TEST_F(SongPreviewerTest, ACutPreviewGoesOnFromWhereItWasAndAnEndedOneStartsOver) {
    const PreviewRef first = preview("a");
    first->onResume = [this] { previewer->setDuration(2); };
    previewer->play(first);
    listen(1);
    EXPECT_NEAR(progress, 0.5, 0.01);
    previewer->play(preview("b"));
    listen(0.5);
    // The second preview has no duration set, so its progress is measured against 30 s.
    EXPECT_NEAR(progress, 0.5 / 30, 0.001);

    previewer->play(first);
    listen(0.5);
    EXPECT_NEAR(SoundManager::instance()->currentMp3Time(), 1.5, 0.04);
    listen(0.7);
    EXPECT_EQ(stops, "a cut;b cut;a ended;");
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(first->time, 0);
    // The preview reaches its limit of 2 s after 1 + 0.5 + 1 = 2.5 s of listening, so there is
    // sound before that and none after.
    EXPECT_GT(peak(2.4, 2.45), 0.4F);
    EXPECT_EQ(peak(2.55, 2.7), 0);
}

TEST_F(SongPreviewerTest, APauseHoldsMusicAndClockEvenWhileTheMusicLoads) {
    previewer->resume();
    previewer->play(preview("a"));
    previewer->pause();
    listen(0.5);
    EXPECT_EQ(peak(0, 0.5), 0);
    EXPECT_EQ(progress, 0);

    previewer->resume();
    listen(0.5);
    EXPECT_NEAR(SoundManager::instance()->currentMp3Time(), 0.5, 0.02);
    previewer->stop();
    listen(0.1);
    EXPECT_EQ(peak(1.01, 1.1), 0);
    // Stopping by hand calls no stop handler.
    EXPECT_EQ(stops, "");
}

TEST_F(SongPreviewerTest, TheEndOfOnePreviewCanStartTheNext) {
    const PreviewRef first = preview("a");
    first->duration = 0.1F;
    // The handler starts a preview while the old one is still being ended, and that must not clear
    // the new one.
    first->onStop = [this](bool) { previewer->play(preview("b")); };
    previewer->play(first);
    listen(0.5);
    EXPECT_TRUE(previewer->isPreviewing());
    EXPECT_TRUE(SoundManager::instance()->isPlaying());
}

}  // namespace
}  // namespace vrillo
