#include "engine/audio/mp3_frames.h"
#include "fuzz.h"
#include "music/analysis/song_analysis.h"

void vrillo::fuzz(ByteView input) {
    // The checks of a downloaded song's MP3 and of an import read the same bytes in their own ways.
    Mp3Decoder::beginsWithAudio(input);
    Mp3Frames::runWhole(input);
    Mp3Frames::beginsWithMusic(input);
    auto decoder = Mp3Decoder::open(std::make_shared<const Bytes>(input.begin(), input.end()));
    if (!decoder) return;
    // No frame is shorter than 16 bytes or longer than 1152 samples, resampled at most sixfold.
    mustHold(decoder->frames() <= std::ssize(input) / 16 * 1152 * 6);
    SongAnalysis analysis(SampleStream::of(std::move(*decoder)));
    analysis.analyseUpTo(analysis.totalFrames());
    mustHold(analysis.done());
}
