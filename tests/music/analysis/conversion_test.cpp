/*
 * Checks the way from an audio file to a note file, first in its rules for choosing and writing
 * notes, then end to end on drum hits, clicks and real music. A conversion goes on while the test
 * steps the engine, and its callback adds one verdict to a list that the fixture keeps. The
 * finished file is read back as a song, so the comparisons are made on what reached the disk.
 * Later tests drive the analyser directly, with its cache or a playing source, and run the command
 * line tool on bad input.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "music/analysis/cadenzor.h"
#include "music/analysis/midi_helper.h"
#include "music/notes/song_model.h"
#include "support/engine_test.h"
#include "support/music_files.h"
#include "support/shell.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The second value is the strength and the third the rank. Strengths 5 and 20 pass with rank 0,
// while 25 passes with rank 4 but not with rank 2. At 4.9 even rank 3 does not help.
TEST(MidiCreator, TakesOnsetsByRankOrStrength) {
    const MidiCreator::NoteRules rules;
    for (const Onset& taken : {Onset{0, 25, 4}, {0, 5, 0}, {0, 20, 0}}) EXPECT_TRUE(rules.takes(taken));
    for (const Onset& left : {Onset{0, 25, 2}, {0, 4.9f, 3}}) EXPECT_FALSE(rules.takes(left));
}

TEST(MidiCreator, ThinsTheMergedBandsBeforeItCutsTheLeadIn) {
    EXPECT_THAT(MidiCreator::notesAfterLeadIn({{{0.45f, 1.0f}, {0.52f, 1.12f}, {1.0f, 1.06f}}}, 0.5f),
                ElementsAre(FieldsAre(100, 1.0f), FieldsAre(101, 1.12f)));
    // A note exactly at the end of the lead-in is kept, and the third band gives note 102 even
    // when the other two are empty.
    EXPECT_THAT(MidiCreator::notesAfterLeadIn({{{}, {}, {0.5f}}}, 0.5f), ElementsAre(FieldsAre(102, 0.5f)));
}

TEST(MidiCreator, ReplacesTheFileWithTicksThatDoNotDrift) {
    const TempDir dir;
    // The old content is longer than the new, so a write that did not truncate would leave a tail
    // of it behind.
    ASSERT_TRUE(writeFile(dir / "a.mid", Bytes(999, 1)));
    // The file has 96 ticks to a beat of 500000 microseconds, so 192 ticks to the second: 0.604 s
    // is tick 115.97. The deltas between rounded ticks are 96, 20 and 20, written as 60, 14 and 14
    // in hex.
    const MidiCreator::NoteData notes[] = {{100, 0.5f}, {101, 0.604f}, {102, 0.708f}};
    ASSERT_TRUE(MidiCreator::MidiUtils::NoteDataToFileMidiQYX(dir / "a.mid", notes));
    // Ticks 96, 115.97 and 135.94: the nearest are 96, 116 and 136.
    EXPECT_EQ(readFile(dir / "a.mid"),
              fromHex("4D546864 00000006 0000 0002 0060  4D54726B 0000000F 00FF5103 07A120 00FF5804 00000101"
                      "4D54726B 0000000A 60 906401 14 6501 14 6601"));
}

// Holds a song with a hit every 0.6 s from second 1 on, and a host object with the helper that the
// static conversion calls need. The extra step lets the helper start before a test uses it.
class ConversionTest : public EngineTest {
protected:
    ConversionTest() {
        writeMp3(audio, drumHits(14, 1, 0.6, 48000), 48000);
        host->add<MidiHelper>();
        step();
    }

    // Only starts the conversion. The verdict comes through the callback, so a test has to step
    // the engine before it looks for a success in the outcomes.
    void convert(const std::filesystem::path& from, const std::filesystem::path& to) {
        MidiHelper::AudioClipToMidiFileQYX([this](bool written) { outcomes.push_back(written); }, from, to);
    }

    const std::filesystem::path audio = dir / "song.mp3";
    const std::filesystem::path noteFile = dir / "song.mid";
    Object host = makeObject();
    // One entry for each callback, in the order they came, so a verdict that is missing or given
    // twice shows up as well as a wrong one.
    std::vector<bool> outcomes;
};

TEST_F(ConversionTest, PutsANoteOnEachHitAsSongtoolDoes) {
    int percent = 0;
    MidiHelper::OnProcessChanged().connect(host, [&percent](int value) { percent = value; });
    convert(audio, noteFile);
    // Nothing may be reported from within the call that starts the conversion.
    EXPECT_TRUE(outcomes.empty());
    step(3);
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(percent, 100);
    // Hits 0.6 s apart make 60 / 0.6 = 100 beats per minute.
    EXPECT_NEAR(MidiHelper::findings().bpm, 100, 2);

    const auto song = SongModel::Song::fromNoteFile(readFile(noteFile).value());
    // Hits at 1, 1.6, 2.2 and so on up to 13.6 s are 22 in all. The bound leaves room for some
    // that the note rules pass over.
    EXPECT_GE(song.mainTrack().notes.size(), 15);
    // Within half a tick, and a little for where the burst grows loud.
    for (const SongModel::Note& note : song.mainTrack().notes)
        EXPECT_LT(std::abs(std::remainder(note.time - 1, 0.6f)), 0.004f) << note.time;

    // The tool must write the same bytes as the engine does, and its listing must be the same JSON
    // with a line end added.
    const std::string songtool = builtProgram("songtool");
    const ShellResult tool =
        runShell(dir.path(), songtool + " convert song.mp3 tool.mid && " + songtool + " notes tool.mid");
    EXPECT_EQ(readFile(dir / "tool.mid"), readFile(noteFile));
    EXPECT_EQ(tool.output, song.toJson() + "\n");
}

/// Seconds: where each burst of 16-bit mono audio begins, after a fifth of a second below a quarter of the loudest. The
/// encoder's pre-echo, which can reach a twelfth of a click 5 ms before it, is not taken for the click.
std::vector<double> burstStarts(const Bytes& raw, int rate) {
    // Each sample is two bytes, low byte first, and only its size matters here. A lone last byte
    // is ignored.
    std::vector<int> samples;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
        samples.push_back(std::abs(static_cast<std::int16_t>(raw[i] | raw[i + 1] << 8)));
    const int threshold = std::ranges::max(samples) / 4;
    std::vector<double> starts;
    // The count of quiet samples starts at a full second's worth, so a burst on the very first
    // sample is found too.
    for (std::size_t i = 0, quiet = rate; i < samples.size(); ++i) {
        // At 44100 Hz this takes 8820 quiet samples in a row. Inside a click the wave falls below
        // the threshold only for moments around its zero crossings, so one click gives one start.
        if (samples[i] > threshold && quiet >= static_cast<std::size_t>(rate / 5))
            starts.push_back(static_cast<double>(i) / rate);
        quiet = samples[i] > threshold ? 0 : quiet + 1;
    }
    return starts;
}

/// The notes stand where their sounds begin, not where the analysis has taken them in a frame or two later.
TEST_F(ConversionTest, PutsEachNoteWhereItsClickIsHeard) {
    for (const int rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        // At this level each click is taken for its strength; a louder last click would be left for its rank.
        const ShellResult made = runShell(
            dir.path(), fmt::format("sox -R -n -r {} -c 1 -b 16 clicks.wav synth 0.01 sine 1000 vol 0.25 pad 0 0.49 "
                                    "repeat 119 pad 1 3 && lame --quiet clicks.wav clicks.mp3 && "
                                    "mpg123 -q -m -s clicks.mp3 > heard.raw",
                                    rate));
        ASSERT_EQ(made.exitCode, 0) << made.output;
        // As the game's decoder gives them: at 22.05 kHz, the encoder's delay stays in.
        const std::vector<double> clicks = burstStarts(readFile(dir / "heard.raw").value(), rate);
        ASSERT_EQ(clicks.size(), 120);

        convert(dir / "clicks.mp3", noteFile);
        step(3);
        const auto song = SongModel::Song::fromNoteFile(readFile(noteFile).value());
        const std::vector<SongModel::Note>& notes = song.mainTrack().notes;
        // The loop below indexes both lists by the same number, so a difference in length has to
        // stop the test here.
        ASSERT_EQ(notes.size(), clicks.size());
        // An analysis frame lasts 33 ms, so a note set to its frame and not to the sound would
        // miss by more than 5 ms. Rounding to ticks takes up to 2.6 ms of that.
        for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_NEAR(notes[i].time, clicks[i], 0.005) << i;
    }
}

/// A piece of a shipped song, brought to each rate by outside tools: real music, whose bands a change of rate moves.
TEST_F(ConversionTest, MusicAtAnyRateGivesTheCourseAndTheBeatsOfItsOwn) {
    constexpr float FRAME = 1.0F / 30;
    const std::string decode = fmt::format("mpg123 -q -w song.wav '{}'", (builtinDir() / "Neon Drive.mp3").string());
    ASSERT_EQ(runShell(dir.path(), decode).exitCode, 0);
    // Resamples the first 20 seconds, encodes them at the same rate and returns the times of the
    // converted notes. The encoder is told the rate in kHz, 22.05 for 22050, so that it does not
    // choose another one itself.
    const auto courseAt = [this](int rate) {
        constexpr int SECONDS = 20;
        const ShellResult made = runShell(dir.path(), fmt::format("sox song.wav -r {0} cut.wav trim 0 {1} && "
                                                                  "lame --quiet -f --resample {2} cut.wav {0}.mp3 2>&1",
                                                                  rate, SECONDS, rate / 1000.0));
        EXPECT_EQ(made.exitCode, 0) << made.output;
        convert(dir / fmt::format("{}.mp3", rate), noteFile);
        step(3);
        const auto song = SongModel::Song::fromNoteFile(readFile(noteFile).value());
        std::vector<float> times;
        for (const SongModel::Note& note : song.mainTrack().notes) times.push_back(note.time);
        return times;
    };
    const std::vector<float> reference = courseAt(44100);
    // Copied before the next conversion, since the loop below reads the findings again for each
    // rate.
    const MidiHelper::Findings beats = MidiHelper::findings();
    ASSERT_GT(reference.size(), 30);

    for (const int rate : {48000, 22050, 16000, 11025}) {
        const std::vector<float> course = courseAt(rate);
        // Counts the notes that have a counterpart in the reference at most one frame away.
        const auto onTime = std::ranges::count_if(course, [&](float time) {
            return std::ranges::any_of(reference, [time](float other) { return std::abs(time - other) <= FRAME; });
        });
        EXPECT_NEAR(course.size(), reference.size(), 2) << rate;
        // Whole-number arithmetic rounds the bound down: of 41 notes, 36 must be on time.
        EXPECT_GE(onTime, course.size() * 9 / 10) << rate;
        EXPECT_NEAR(MidiHelper::findings().bpm, beats.bpm, 1) << rate;
        EXPECT_NEAR(MidiHelper::findings().totalBeats, beats.totalBeats, 1) << rate;
        EXPECT_NEAR(MidiHelper::findings().firstBeat.index, beats.firstBeat.index, 1) << rate;
    }
}

TEST_F(ConversionTest, EveryFailureIsReportedOnceAndLeavesNoFile) {
    // The order matters, because the fourth mishap destroys the host and the last one counts on it
    // being gone. The second asks for a path beneath the song, which is a file and not a folder.
    const std::function<void()> mishaps[] = {
        [this] { convert(dir / "missing.mp3", noteFile); },
        [this] { convert(audio, audio / "under a file.mid"); },
        [this] {
            convert(audio, noteFile);
            MidiHelper::cancel();
        },
        [this] {
            convert(audio, noteFile);
            host->destroy();
            host->setActive(false);
        },
        [this] { convert(audio, noteFile); },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        step(3);
        // The exchange empties the list for the next mishap. The number shown on failure is the
        // position in the table.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false)) << &mishap - mishaps;
        EXPECT_FALSE(fileExists(noteFile));
    }
}

// The first conversion must report its failure before the second reports success, and leave
// nothing at its own path.
TEST_F(ConversionTest, ASecondConversionEndsTheFirst) {
    convert(audio, dir / "first.mid");
    convert(audio, noteFile);
    step(3);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_FALSE(fileExists(dir / "first.mid"));
}

TEST_F(ConversionTest, TheCacheStandsInForAudioOfTheSameNameAndLength) {
    const auto analyser = host->get<Cadenzor>();
    analyser->preAnalyze = analyser->cacheAnalysis = true;
    // Writes over the same file each time, so between calls only the length and the spacing of the
    // hits change.
    const auto onsetsOf = [&](double seconds, double period) {
        writeMp3(audio, drumHits(seconds, 1, period));
        analyser->setAudioClip(audio);
        step(3);
        EXPECT_TRUE(analyser->analysisDone());
        return analyser->results().high().onsets.size();
    };
    EXPECT_EQ(onsetsOf(5, 1), 4);
    EXPECT_TRUE(fileExists(dataDir() / "song.cdnz"));
    // Hits every 2 s would give only two onsets, at 1 and 3 s. Four shows that the stored result
    // was used, as name and length are the same.
    EXPECT_EQ(onsetsOf(5, 2), 4);
    // Another length makes the stored result unfit, and the fresh analysis finds the hits at 1, 3
    // and 5 s.
    EXPECT_EQ(onsetsOf(6, 2), 3);
}

TEST_F(ConversionTest, TheAnalyserKeepsAheadOfAPlayingSourceAtAnyRate) {
    for (const int rate : {44100, 22050}) {
        writeMp3(audio, drumHits(16, 1, 0.5, rate), rate);
        const Object player = makeObject();
        const auto analyser = player->add<Cadenzor>();
        analyser->audioSourceFake = player->add<AudioSource>();
        std::vector<std::pair<int, int>> frames;
        bool ended = false;
        analyser->FrameChanged.connect(player,
                                       [&frames](int frame, int analysed) { frames.emplace_back(frame, analysed); });
        analyser->SongEnded.connect(player, [&ended] { ended = true; });
        analyser->setAudioClip(audio);
        wait(1);
        EXPECT_TRUE(analyser->songLoaded());
        // With nothing playing yet, the analysis stops 384 frames in, though 16 s of song hold
        // 480.
        EXPECT_EQ(analyser->results().lastFrame(), 384);
        EXPECT_TRUE(frames.empty());

        analyser->audioSourceFake->play();
        wait(2);
        EXPECT_NEAR(frames.size(), 60, 1) << rate;
        // Two seconds bring about 60 frames, counted from 1, so entry 49 is frame 50. The analysis
        // stands at 50 + 384 = 434, the same lead as before playback.
        EXPECT_THAT(frames.at(49), FieldsAre(50, 434)) << rate;
        EXPECT_FALSE(ended);
        // Together with the 2 s above this makes 16.5 s, just past the end of the song.
        wait(14.5);
        EXPECT_TRUE(ended) << rate;
        EXPECT_TRUE(analyser->analysisDone());
        EXPECT_NEAR(analyser->currentBeat().bpm, 120, 2) << rate;
        // The handlers refer to variables of this round, so the player goes before they do.
        player->destroy();
    }
}

TEST(Songtool, BadInputGivesOneLineAndExitCode1) {
    const TempDir dir;
    ASSERT_TRUE(writeFile(dir / "junk", asBytes("neither MIDI nor MP3")));
    for (const char* arguments : {"", "notes", "notes junk", "notes missing", "convert junk out.mid"}) {
        // The order of the redirections counts: errors go to the captured output first, and only
        // then is normal output sent to the file. The other way round, both would end up in the
        // file.
        const ShellResult result =
            runShell(dir.path(), fmt::format("{} {} 2>&1 >printed", builtProgram("songtool"), arguments));
        EXPECT_EQ(result.exitCode, 1) << arguments;
        // The pattern must match the whole output, so a second line fails it.
        EXPECT_THAT(result.output, testing::MatchesRegex("songtool: [^\n]+\n"));
        EXPECT_EQ(readTextFile(dir / "printed"), "");
    }
    EXPECT_FALSE(fileExists(dir / "out.mid"));
}

}  // namespace
}  // namespace vrillo
