/*
 * Checks the MIDI reader and writer on hand-written hex and on a file made by csvmidi. Tests build
 * track bytes, parse them, and compare a text listing of the messages or the bytes written back.
 * Others check the note times, durations and tempo map of a parsed file, and how bad input or a
 * failed write is reported.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "music/midi/midi_file_reader.h"
#include "music/midi/midi_file_writer.h"
#include "support/music_files.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo::midi {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

MidiFile read(const std::vector<std::string>& tracks, int ticksPerQn = 100) {
    return MidiFileReader::FromBytes(midiFileOf(tracks, ticksPerQn)).value();
}

std::vector<std::string> listing(const MidiTrack& track) {
    std::vector<std::string> lines;
    for (const auto& message : track.Messages)
        lines.push_back(fmt::format("{} {}", DeltaTime(message), PrettyString(message)));
    return lines;
}

Bytes written(const MidiFile& file) {
    std::ostringstream stream;
    MidiFileWriter::WriteSMF(file, stream);
    const ByteView bytes = asBytes(stream.view());
    return {bytes.begin(), bytes.end()};
}

// The index counts messages of every kind, not just notes, and std::get throws if another kind is
// there. The file must outlive the result.
const NoteOnEvent& noteOn(const MidiFile& file, int track, int index) {
    return std::get<NoteOnEvent>(file.Tracks()[track].Messages[index]);
}

// The ticks sit on the edges of variable-length numbers: the delta 16511 - 128 = 16383 is the
// largest that fits two bytes, and 32895 - 16511 = 16384 is the first that needs three.
TEST(MidiFile, EveryKindOfMessageFromCsvmidiIsReadAndWrittenBackUnchanged) {
    const TempDir dir;
    ASSERT_TRUE(writeFile(dir / "a.csv", asBytes(R"(0, 0, Header, 1, 2, 480
1, 0, Start_track
1, 0, Sequence_number, 258
1, 0, Title_t, "First"
1, 0, Title_t, "Piano"
1, 0, Text_t, "a"
1, 0, Copyright_t, "b"
1, 0, Instrument_name_t, "c"
1, 0, Lyric_t, "d"
1, 0, Marker_t, "e"
1, 0, Cue_point_t, "f"
1, 0, Channel_prefix, 3
1, 0, Tempo, 600000
1, 0, SMPTE_offset, 1, 2, 3, 4, 5
1, 0, Time_signature, 6, 3, 24, 8
1, 0, Key_signature, 2, "minor"
1, 0, Sequencer_specific, 2, 7, 8
1, 0, End_track
2, 0, Start_track
2, 0, Note_on_c, 1, 60, 100
2, 128, Note_on_c, 1, 62, 0
2, 16511, Note_off_c, 1, 60, 64
2, 32895, Poly_aftertouch_c, 2, 61, 9
2, 32895, Control_c, 3, 7, 99
2, 32895, Program_c, 4, 25
2, 32895, Channel_aftertouch_c, 5, 33
2, 32895, Pitch_bend_c, 6, 8193
2, 32895, System_exclusive, 3, 126, 127, 247
2, 32895, System_exclusive_packet, 2, 1, 247
2, 32895, End_track
0, 0, End_of_file
)")));
    ASSERT_EQ(runShell(dir.path(), "csvmidi a.csv a.mid").exitCode, 0);
    const Bytes original = *readFile(dir / "a.mid");
    const MidiFile file = MidiFileReader::FromBytes(original).value();

    EXPECT_THAT(listing(file.Tracks()[0]),
                ElementsAre("0 SequenceNumber: 258", "0 TrackName: First", "0 TrackName: Piano", "0 TextEvent: a",
                            "0 CopyrightNotice: b", "0 InstrumentName: c", "0 Lyric: d", "0 Marker: e", "0 CuePoint: f",
                            "0 ChannelPrefix: 3", "0 TempoEvent: 600000", "0 SmtpeOffset: 1:2:3::4.5",
                            "0 TimeSignature: 6/3 @ 24, 8", "0 KeySignature: 2 sharps, 1 tonality",
                            "0 SequencerSpecificEvent: 2 bytes", "0 EndOfTrack"));
    // The CSV counts the pitch bend as 64 * 128 + 1 = 8193; the listing joins the same two data
    // bytes as 64 * 256 + 1 = 16385.
    EXPECT_THAT(
        listing(file.Tracks()[1]),
        ElementsAre("0 NoteOn: 1 60 100", "128 NoteOn: 1 62 0", "16383 NoteOff: 1 60 64", "16384 NotePressure: 2 61 9",
                    "0 Controller: 3 7 99", "0 ProgramChg: 4 25", "0 ChannelPressure: 5 33", "0 PitchBend: 6 16385",
                    "0 Sysex: 4 bytes", "0 Sysex: 2 bytes", "0 EndOfTrack"));
    EXPECT_EQ(file.Tracks()[1].TotalTicks, 32895);
    EXPECT_EQ(file.GetTrackByName("Piano"), file.Tracks().data());
    EXPECT_EQ(file.GetTrackByName("piano"), nullptr);
    EXPECT_EQ(written(file), original);
}

TEST(MidiFile, RunningStatusLastsThroughAFileButNoFurther) {
    // The FF21 message is dropped and its delta goes to the next one: 5 + 2 = 7. Status 90 carries
    // over meta events, past the end-of-track message and into the second track.
    const MidiFile file = read({"00 903C64  05 FF2101 00  02 3E64  00 FF2F00  01 4064", "00 4164"});
    EXPECT_THAT(listing(file.Tracks()[0]),
                ElementsAre("0 NoteOn: 0 60 100", "7 NoteOn: 0 62 100", "0 EndOfTrack", "1 NoteOn: 0 64 100"));
    EXPECT_THAT(listing(file.Tracks()[1]), ElementsAre("0 NoteOn: 0 65 100"));
    // The writer leaves out a repeated status, but writes it again after a meta event and at the
    // start of a track.
    EXPECT_EQ(written(file), midiFileOf({"00 903C64  07 3E64  00 FF2F00  01 904064", "00 904164"}));

    EXPECT_THAT(listing(read({"00 0164"}).Tracks()[0]), ElementsAre("0 Sysex: 1 bytes"));
}

TEST(MidiFile, ALengthBeyondTheDataAllocatesNothing) {
    // The length claims 268435455 bytes where two are left; the message keeps those two plus its
    // status byte.
    EXPECT_THAT(listing(read({"00 F0 FFFFFF7F 0102"}).Tracks()[0]), ElementsAre("0 Sysex: 3 bytes"));
    EXPECT_THAT(listing(read({"00 FF01 FFFFFF7F 41E9"}).Tracks()[0]), ElementsAre("0 TextEvent: A?"));
}

TEST(MidiFile, ABadFileGivesNothingAndSaysWhy) {
    // A chunk tag and its length of 6; the cases append format, track count and ticks per quarter
    // note. E728 has its top bit set, which marks SMPTE timing.
    const std::string header = "4D546864 00000006";
    const std::pair<Bytes, std::string> cases[] = {
        {{}, "MIDI file did not begin with proper MIDI header."},
        {fromHex("4D546864 00000007 0001 0001 0060"), "MIDI file did not begin with proper MIDI header."},
        {fromHex(header + "0002 0001 0060"), "MIDI format 2 is not supported by this library."},
        {fromHex(header + "0001 0001 E728"), "SMPTE delta time format is not supported by this library."},
        {fromHex(header + "0001 FFFF 0060"), "MIDI track not recognized."},
        {fromHex(header + "0001 0001 0060 4D54726B FFFFFFFF 00903C64"), "Variable-length MIDI number > 4 bytes"},
        {midiFileOf({}), "No tracks provided to Midi File"},
        {midiFileOf({"00 903C64"}, 0), "MIDI file has zero ticks per quarter note."},
        {midiFileOf({"8080808000 903C64"}), "Variable-length MIDI number > 4 bytes"},
        {midiFileOf({"00 FF5104 0007A120"}), "Tempo events must have 3 bytes of data; this one has 4"},
        {midiFileOf({"00 FF2000"}), "Channel prefix events must have 1 byte of data; this one has 0"},
    };
    for (const auto& [bytes, reason] : cases) {
        // Each case starts with an empty string and lines are appended, so a second logged message
        // would also fail the comparison.
        std::string log;
        const LogListener listener([&log](LogLevel, std::string_view line) { log += line; });
        EXPECT_FALSE(MidiFileReader::FromBytes(bytes));
        EXPECT_EQ(log, "MidiFile: " + reason);
    }
}

TEST(MidiFile, TimesTheNotesOfTheFirstFullestTrack) {
    // 0927C0 is 600000 microseconds, so 480 ticks last 0.6 s. The first note starts at tick 960
    // and the velocity-0 one at 1440; the note-off at 1920 ends both, after 1.2 s and 0.6 s.
    // Tracks 1 and 2 hold three note-ons each, but only track 1 is timed.
    const MidiFile file = read({"00 FF5103 0927C0  00 FF5804 04021808",
                                "8740 903C64  8360 3C00  00 913C64  8360 803C00", "10 903C64 10 3C64 10 3C64"},
                               480);
    EXPECT_FLOAT_EQ(noteOn(file, 1, 0).atTime, 1.2f);
    EXPECT_NEAR(noteOn(file, 1, 0).Duration, 1.2, 1e-6) << "velocity 0 closes nothing";
    EXPECT_NEAR(noteOn(file, 1, 1).Duration, 0.6, 1e-6) << "one note-off closes both";
    EXPECT_EQ(noteOn(file, 1, 2).Duration, 0) << "another channel";
    EXPECT_EQ(noteOn(file, 2, 2).atTime, 0);
    EXPECT_FLOAT_EQ(file.Tracks()[1].Bpm, 100);
    EXPECT_DOUBLE_EQ(file.Duration, 2.4);
    EXPECT_THAT(file.TempoTimeSigMap(), ElementsAre(FieldsAre(0, 0, 100, true, true, 4, 4)));
}

TEST(MidiFile, FollowsTempoChanges) {
    // A tick lasts 10 ms up to tick 200 and 2.5 ms after it. The note from tick 50 to 250 thus
    // lasts 1.5 + 0.125 = 1.625 s, and the one at tick 400 starts at 2 + 200 * 0.0025 = 2.5 s.
    const MidiFile file = read({"00 FF5103 0F4240  64 FF5804 03031808  64 FF5103 03D090  64 FF5804 05081808",
                                "32 903C64  8148 803C00  8116 903C64"});
    EXPECT_FLOAT_EQ(noteOn(file, 1, 0).atTime, 0.5f);
    EXPECT_DOUBLE_EQ(noteOn(file, 1, 0).Duration, 1.625);
    EXPECT_FLOAT_EQ(noteOn(file, 1, 2).atTime, 2.5f);
    // The first flag marks a time signature, the second a tempo. The file stores a denominator as
    // a power of two, so 03 gives 8, while 08 would be 256 and shows as 0.
    EXPECT_THAT(file.TempoTimeSigMap(),
                ElementsAre(FieldsAre(1, 100, 60, true, false, 3, 8), FieldsAre(2, 200, 240, false, true, 3, 8),
                            FieldsAre(2.25, 300, 240, true, false, 5, 0)));
    EXPECT_FLOAT_EQ(noteOn(read({"64 903C64"}), 0, 0).atTime, 0.5f) << "one track, no tempo";
}

TEST(MidiFile, AFailedWriteIsReportedOnceAndThrownOn) {
    const auto fileOf = [](IMidiMessage message) {
        return MidiFile(MidiFormat::Single, {MidiTrack{{std::move(message)}}}, 96);
    };
    const auto outcomes = [](const MidiFile& file, std::ios::iostate state) {
        std::vector<bool> heard;
        std::ostringstream stream;
        stream.setstate(state);
        EXPECT_ANY_THROW(MidiFileWriter::WriteSMF(file, stream, [&heard](bool done) { heard.push_back(done); }));
        return heard;
    };
    // The delta 0x10000000 is one more than four variable-length bytes can hold, and the tempo
    // 0x1000000 one more than three bytes can. The last case starts with a stream that has already
    // failed.
    EXPECT_THAT(outcomes(fileOf(EndOfTrackEvent{0x10000000}), std::ios::goodbit), ElementsAre(false));
    EXPECT_THAT(outcomes(fileOf(TempoEvent{0, 0x1000000}), std::ios::goodbit), ElementsAre(false));
    EXPECT_THAT(outcomes(fileOf(EndOfTrackEvent{}), std::ios::badbit), ElementsAre(false));
    // The largest delta that can be written survives, and the two characters beyond ASCII come
    // back as one question mark each.
    EXPECT_THAT(listing(MidiFileReader::FromBytes(written(fileOf(Lyric{0x0FFFFFFF, "né€"})))->Tracks()[0]),
                ElementsAre("268435455 Lyric: n??"));
}

}  // namespace
}  // namespace vrillo::midi
