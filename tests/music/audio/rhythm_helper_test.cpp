/*
 * Plays a tone with a quiet third second and counts the pulses in windows of time laid around the
 * changes. The count comes from the helper's own signal and the strength from the shared one.
 */
#include "music/audio/rhythm_helper.h"

#include <cmath>
#include <numbers>

#include "support/engine_test.h"
#include "support/music_files.h"

namespace vrillo {
namespace {

using RhythmHelperTest = EngineTest;

TEST_F(RhythmHelperTest, PulsesWhileTheMusicIsLoudButNotInItsFirstSecond) {
    // A tone on bin 40 of 2048, quiet from 2 s to 3 s.
    std::vector<float> tone(4 * 44100);
    for (int i = 0; i < std::ssize(tone); ++i) {
        tone[i] = static_cast<float>(std::sin(std::numbers::pi * 40 * i / 2048) * (i / 44100 == 2 ? 0.1 : 0.9));
    }
    writeMp3(dir / "tone.mp3", tone);
    const Object object = makeObject();
    const auto source = object->add<AudioSource>();
    source->setClip(AudioClip::fromMp3(dir / "tone.mp3"));
    source->play();
    const auto helper = object->add<RhythmHelper>();
    helper->audioSource = source;

    int pulses = 0;
    float value = 0;
    helper->OnRhythm.connect(object, [&pulses] { ++pulses; });
    RhythmHelper::OnRhythmHandle().connect(object, [&value](float pulse) { value = pulse; });
    // Each count starts at zero while playback goes on, so the windows follow one another from 0
    // to 3.45 s.
    const auto pulsesWithin = [&](double seconds) {
        pulses = 0;
        wait(seconds);
        return pulses;
    };
    EXPECT_EQ(pulsesWithin(0.95), 0);
    EXPECT_NEAR(pulsesWithin(1.15), 15, 3) << "each pulse is followed by a pause";
    EXPECT_GT(value, 1.5f * 0.75f);
    // This window runs from 2.1 to 2.95 s, wholly inside the quiet second.
    EXPECT_EQ(pulsesWithin(0.85), 0);
    EXPECT_GT(pulsesWithin(0.5), 0);
}

}  // namespace
}  // namespace vrillo
