/*
 * Builds small MIDI files from hex text and checks what the reader and the note generator make of
 * them. The reader's tests look at single events and at tracks merged by time. The note tests go
 * through notesOf, which hands a whole file to NoteGeneration and takes the list out of the
 * callback. The last test runs the same work through a ContentFileProbe and compares log lines.
 * Event text starts with a delta time in ticks, and a status byte may be left out when the event
 * before it had the same one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "music/content/binary_content_file.h"
#include "music/content/content_file_probe.h"
#include "music/content/note_generation.h"
#include "support/engine_test.h"
#include "support/music_files.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;

/// One tick is 10 ms.
const std::string TEMPO = "00 FF5103 0F4240 ";

// The callback has to run before LoadFileContent returns, since the list is returned straight
// afterwards. The empty failure callback matters too: with none given, errors leave as exceptions,
// which BadContentFails relies on.
std::vector<NoteData> notesOf(const Bytes& file) {
    std::vector<NoteData> notes;
    NoteGeneration::LoadFileContent(file, Difficulty::Advanced, [&notes](const auto& list) { notes = list; }, {});
    return notes;
}

std::vector<float> timesOf(const std::vector<std::string>& tracks) {
    std::vector<float> times;
    for (const NoteData& note : notesOf(midiFileOf(tracks))) times.push_back(note.timeAppear);
    return times;
}

TEST(BinaryContentFile, ReadsEachEventsOwnBytes) {
    // The length 8102 is a two-byte variable-length number: 1 * 128 + 2 = 130. The 260 hex digits
    // are 130 bytes of 0x44, the letter D.
    const std::string longName = "00 FF03 8102" + std::string(260, '4');
    const BinaryContentFile file(midiFileOf(
        {longName +
         "00 F003 7E7FF7  00 FF7F02 0102  01 A13C09  01 D221  01 E30140  01 903C00  00 C905  00 05  00 C007"}));
    const BinaryContentTrack& track = file.tracks.at(0);

    using enum MidiChannelEvent;
    std::vector<std::tuple<MidiChannelEvent, int, int, int>> events;
    // The name, the F0 message and the FF7F event come first, at indices 0 to 2. If either of the
    // latter two were read with a wrong length, the four events compared here would be shifted or
    // garbled.
    for (const auto& event : std::span(track.midiEvents).subspan(3, 4)) {
        events.emplace_back(event.midiChannelEvent, event.channel, event.parameter1, event.parameter2);
    }
    // The low half of a status byte is the channel, so A1 gives channel 1. The last event is sent
    // as a note-on, 903C00, but velocity 0 makes it a Note_Off.
    EXPECT_THAT(events, ElementsAre(FieldsAre(Note_Aftertouch, 1, 60, 9), FieldsAre(Channel_Aftertouch, 2, 33, 0),
                                    FieldsAre(Pitch_Bend, 3, 1, 64), FieldsAre(Note_Off, 0, 60, 0)));
    EXPECT_EQ(track.trackName, std::string(130, 'D'));
    // The velocity 0 note-on still counts as a played note.
    EXPECT_EQ(track.notesPlayed, 1);
    // Four of the events have a delta of 1 and the others 0.
    EXPECT_EQ(track.totalTime, 4);
    // Channel 9 holds the drums, so C905 lands here and C007 in programs. The running-status
    // repeat of program 5 adds no second entry.
    EXPECT_THAT(track.drumPrograms, ElementsAre(0, 5));
    EXPECT_THAT(track.programs, ElementsAre(0, 7));
}

TEST(BinaryContentFile, CombinesTracksByTime) {
    BinaryContentFile file(midiFileOf({"00 900164 60 0264", "00 900364 60 0464"}));
    file.CombineTracks();
    std::vector<std::pair<int, int>> order;
    for (const auto& event : file.getAllMidiEventsofType(MidiChannelEvent::Note_On, MidiMetaEvent::None, false)) {
        order.emplace_back(event.parameter1, event.sampleTime);
    }
    // 0x60 is 96 ticks. Notes 1 and 3 sound at 0, and 2 and 4 at 96; at equal times the first
    // track goes first. The merged events carry the distance from the event before them, so note 4
    // has 0 and not 96.
    EXPECT_THAT(order, ElementsAre(FieldsAre(1, 0), FieldsAre(3, 0), FieldsAre(2, 96), FieldsAre(4, 0)));
    // With the last argument true the second event is note 2, which follows note 1 within the
    // first track, where the merged order has note 3.
    EXPECT_EQ(file.getAllMidiEventsofType(MidiChannelEvent::Note_On, MidiMetaEvent::None, true).at(1).parameter1, 2);
}

TEST(ContentNotes, SkipsTheLeadInAndCloseNotes) {
    // 0x1E is 30 ticks and 0x0A is 10, so the notes lie at 0.3, 0.4 and 0.5 s. The first two fall
    // in the lead-in, and a note at exactly 0.5 s is kept.
    EXPECT_THAT(timesOf({TEMPO, "1E 903C64 0A 3C64 0A 3C64"}), ElementsAre(FloatEq(0.5f))) << "0.3 + 0.4 + 0.5";
    // The second note comes 0.3 s after the first and is dropped as too close. The closing 3C00
    // has velocity 0 and gives no note.
    EXPECT_THAT(timesOf({TEMPO, "64 903C64 1E 3C64 64 3C00"}), ElementsAre(FloatEq(1)));
    EXPECT_THAT(timesOf({TEMPO + "64 903C64 1E 3C64"}), ElementsAre(FloatEq(1), FloatEq(2.1f)))
        << "one track, ending on a note";
}

TEST(ContentNotes, MarksNotesByTheirEventIndex) {
    std::string events;
    // 8148 is 1 * 128 + 72 = 200 ticks, wide enough that no note is dropped for closeness. Index
    // 45 is included because it is the first odd multiple of 15 after 15, which tells the slash
    // rule from the shake rule.
    for (int i = 0; i <= 45; ++i) events += "8148 903C64";
    std::vector<int> slashes;
    std::vector<int> shakes;
    for (const NoteData& note : notesOf(midiFileOf({events}))) {
        // Key 0x3C is 60, and the node comes out 12 higher.
        EXPECT_EQ(note.nodeID, 72);
        if (note.isSlash) slashes.push_back(note.noteOrder);
        if (note.isShake) shakes.push_back(note.noteOrder);
    }
    // Slashes fall on multiples of 30, shakes on multiples of 15 or of 20. So 15 and 45 shake
    // without a slash, and 30 has both.
    EXPECT_THAT(slashes, ElementsAre(0, 30));
    EXPECT_THAT(shakes, ElementsAre(0, 15, 20, 30, 40, 45));
}

TEST(ContentNotes, BadContentFails) {
    Bytes cut = midiFileOf({"00 903C64"});
    // The track now holds one byte less than its header announces.
    cut.pop_back();
    const std::pair<Bytes, std::string> cases[] = {
        {fromHex("52494646"), "Not a valid midi file!"},
        {midiFileOf({}), "Not a valid midi file!"},
        {midiFileOf({TEMPO}, 0), "Not a valid midi file!"},
        {cut, "Invalid track!"},
        {midiFileOf({"8080808000 903C64"}), "Invalid Var Int"},
        {midiFileOf({"00 3C64"}), "MIDI event without a status"},
        {midiFileOf({"00 FF5103 000000"}), "MIDI tempo of 0"},
        {midiFileOf({"00 903C"}), "MIDI event runs past the end of its track"},
        {midiFileOf({"00 F1 0102"}), "MIDI event runs past the end of its track"},
    };
    for (const auto& entry : cases) {
        // Given a plain string, ThrowsMessage wants the whole message to be equal, so a changed
        // wording fails here.
        EXPECT_THAT([&entry] { notesOf(entry.first); }, testing::ThrowsMessage<std::runtime_error>(entry.second));
    }
    std::string error;
    // With a failure callback the text goes there and nothing is thrown. The success callback may
    // be empty because it is not reached.
    NoteGeneration::LoadFileContent({}, Difficulty::Easy, {}, [&error](std::string_view text) { error = text; });
    EXPECT_EQ(error, "MIDI file is empty");
}

using ContentFileProbeTest = EngineTest;

TEST_F(ContentFileProbeTest, LogsTheNotesOrTheFailure) {
    std::vector<std::string> log;
    const LogListener listener([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
    // Both contents use the same path, so each round needs its own probe, and a step in which it
    // reads the file before the next round overwrites it. The single zero byte is not an empty
    // file, hence the other message.
    for (const Bytes& content : {midiFileOf({TEMPO, "64 903C64"}), fromHex("00")}) {
        ASSERT_TRUE(writeFile(dir / "test.bin", content));
        makeObject()->add<ContentFileProbe>()->file = dir / "test.bin";
        step();
    }
    EXPECT_THAT(log, testing::Contains(testing::StartsWith(R"(1 notes: [{"timeAppear":1,"nodeID":72,)")));
    EXPECT_EQ(log.back(), "Error:Not a valid midi file!");
}

}  // namespace
}  // namespace vrillo
