/*
 * Checks effects and music by listening to the mixed output. Each listen call moves the recording
 * on, and peak then measures the loudest sample between two moments counted from the start of the
 * test, so the times in a case add up over its listen calls. Songs are generated tones whose level
 * comes back as the measured peak.
 */
#include "core/sound/sound_manager.h"

#include "engine/storage/prefs.h"
#include "support/listening_test.h"
#include "support/music_files.h"

namespace vrillo {
namespace {

class SoundManagerTest : public ListeningTest {
protected:
    static SongAudio song(const std::string& name, float level = 0.5F) {
        writeMp3(dataDir() / (name + ".mp3"), tone(440, 4, level));
        return {name};
    }

    const Handle<SoundManager> sound = SoundManager::instance();
};

TEST_F(SoundManagerTest, EveryEffectHasItsClip) {
    for (int index = 1; index <= static_cast<int>(Sound::Unlock); ++index) {
        EXPECT_TRUE(clipOf(static_cast<Sound>(index))) << index;
    }
}

// None and the stop for Click both leave the running ScoreCount clip alone, which is why sound is
// still heard up to 0.2 s.
TEST_F(SoundManagerTest, AnEffectIsCutByTheNextAndStoppedOnlyByItsOwnName) {
    sound->playClip(Sound::ScoreCount);
    sound->playClip(Sound::None);
    sound->stopClip(Sound::Click);
    listen(0.2);
    EXPECT_GT(peak(0.05, 0.2), 0.02F);
    SoundManager::playSoundOnClick();
    listen(0.8);
    // The click starts at 0.2 s. Silence once its own length has passed shows that ScoreCount was
    // cut and did not just play underneath.
    EXPECT_EQ(peak(0.21 + clipOf(Sound::Click)->seconds(), 1), 0);

    sound->playClip(Sound::ScoreCount);
    listen(0.1);
    sound->stopClip(Sound::ScoreCount);
    listen(0.2);
    EXPECT_EQ(peak(1.11, 1.3), 0);
}

TEST_F(SoundManagerTest, TheEffectsSettingLeavesTheMusicAlone) {
    Prefs::setInt("sound_fx", 0);
    SoundManager::playSoundOnClick();
    listen(0.2);
    EXPECT_EQ(peak(0, 0.2), 0);

    // The song is requested before the scene changes, and both the music and the callback must
    // survive that. The callback reads exactly 2.5, so it runs before playback has moved on.
    float startedAt = 0;
    sound->loadSong(song("a"), true, 2.5F, [&] { startedAt = sound->currentMp3Time(); });
    Scenes::add("Next", [](Object) {});
    Scenes::load("Next");
    listen(0.3);
    EXPECT_EQ(startedAt, 2.5F);
    EXPECT_NEAR(peak(0.3, 0.5), 0.5, 0.04);
}

TEST_F(SoundManagerTest, AFadeEndsInSilenceUnlessTheVolumeIsReset) {
    sound->loadSong(song("a"), true, 0);
    listen(0.5);
    sound->fadeOutMusic(1);
    listen(0.5);
    // Half-way through the one-second fade the level is near 0.25, half of the song's 0.5. The
    // reset brings back the full level and also ends the fade, as the peak near 2 s shows.
    EXPECT_LT(peak(0.95, 1), 0.3F);
    sound->resetVelocity();
    listen(1);
    EXPECT_NEAR(peak(1.01, 1.05), 0.5, 0.04);
    EXPECT_NEAR(peak(1.9, 2), 0.5, 0.04);

    // The fade takes one second of real time even at half speed. The song moves on by 1.2 * 0.5 =
    // 0.6 s, so it keeps running after it has become silent.
    sound->setMusicSpeed(0.5F);
    const float before = sound->currentMp3Time();
    sound->fadeOutMusic(1);
    listen(1.2);
    EXPECT_EQ(peak(3.05, 3.2), 0);
    EXPECT_NEAR(sound->currentMp3Time() - before, 0.6, 0.001);
}

TEST_F(SoundManagerTest, OnlyTheLatestLoadPlaysAndNotAfterAStop) {
    // The second load replaces the first before it starts, so the first callback must never run.
    sound->loadSong(song("loud"), true, 0, [] { FAIL(); });
    sound->loadSong(song("soft", 0.1F), true, 0);
    listen(0.2);
    EXPECT_NEAR(peak(0.1, 0.2), 0.1, 0.01);

    // Stopping right after a load must also hold back the song that is still on its way. A later
    // playMp3 can start it again.
    sound->loadSong({"loud"}, true, 0);
    sound->stopMp3();
    listen(0.2);
    EXPECT_EQ(peak(0.21, 0.4), 0);
    sound->playMp3();
    EXPECT_TRUE(sound->isPlaying());
    sound->unloadSoundMp3();
    listen(0.2);
    EXPECT_EQ(peak(0.41, 0.6), 0);
}

TEST_F(SoundManagerTest, WithoutMusicEveryOperationIsSilent) {
    // The file a.mp3 does exist, but neither a song with isEncrypted false nor an absolute path
    // may play it.
    const SongAudio outside{(dataDir() / song("a").mp3).string()};
    for (const SongAudio& absent : {SongAudio{"a", false}, SongAudio{"missing"}, outside}) {
        bool reported = false;
        sound->loadSong(absent, true, 1, [&] { reported = true; });
        listen(0.1);
        sound->seekTo(1);
        sound->playMp3();
        sound->fadeOutMusic(1);
        EXPECT_FALSE(sound->isPlaying());
        EXPECT_EQ(sound->currentMp3Time(), 0);
        // When there is nothing to play, the callback comes just for songs with isEncrypted set.
        EXPECT_EQ(reported, absent.isEncrypted);
    }
    EXPECT_EQ(peak(0, 0.3), 0);
}

}  // namespace
}  // namespace vrillo
