/*
 * Checks how a note file becomes a song model, both straight from bytes and through files in the
 * data folder, and how the model passes through JSON. Small hex note files put notes at exact
 * times; the tests then read back the counted notes, the duration and the three checkpoint
 * indexes.
 */
#include "music/notes/song_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings/remote_config.h"
#include "music/catalogue/song_data.h"
#include "music/crypto/prx_dex_compiler.h"
#include "music/notes/midi_utils.h"
#include "support/engine_test.h"
#include "support/music_files.h"

namespace vrillo::SongModel {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// One tick is 10 ms.
Bytes noteFile(const std::string& events) {
    return midiFileOf({"00 FF5103 0F4240", events});
}

Bytes noteEverySecond(int count) {
    std::string events;
    for (int i = 0; i < count; ++i) events += "64 903C64";
    return noteFile(events);
}

std::vector<float> timesOf(const Song& song) {
    std::vector<float> times;
    for (const Note& note : song.mainTrack().notes) times.push_back(note.time);
    return times;
}

TEST(SongModel, CountsAMomentOnlyWellAfterTheLastCountedOne) {
    // The starts are 0.2, 0.5, 0.7 and 0.9 s. The one at 0.7 is too near 0.5 and is skipped; 0.9
    // is measured from 0.5, not from the skipped one, and counts.
    EXPECT_THAT(timesOf(Song::fromNoteFile(noteFile("14 903C64 1E 3C64 14 3C64 14 3C64"))),
                ElementsAre(FloatEq(0.5f), FloatEq(0.9f)));
    // The first gap is measured from 0: 0.35 s is too short and 0.36 s is enough. A velocity-0
    // message can be the counted moment.
    EXPECT_THAT(timesOf(Song::fromNoteFile(noteFile("23 903C64 01 3C00"))), ElementsAre(FloatEq(0.36f)));
}

TEST(SongModel, AChordIsOneNoteAndTheLastListedNoteEndsTheSong) {
    // Pitch 60 sounds from tick 100 to 600, hence 5 s. The last note to start, 62, ends at tick
    // 250, so the song lasts 2.5 s although 60 rings on until 6 s.
    const Bytes file = noteFile("64 903C64 00 4064 00 4364  0A 804000  5A 903E64  32 803E00  825E 3C00");
    const NoteData chord = MidiUtils::GetNotes(file)->front();
    EXPECT_EQ(chord.stringIndex, 60);
    EXPECT_EQ(chord.noteOrder, 3);
    EXPECT_FLOAT_EQ(chord.duration, 5);

    const Song song = Song::fromNoteFile(file);
    EXPECT_FLOAT_EQ(song.duration, 2.5f);
    EXPECT_EQ(song.mainTrack().notes.front().midi, 0);
    EXPECT_EQ(song.mainTrack().notes.front().velocity, 127);
}

TEST(SongModel, PlacesCheckpointsAmongTheNotesWithinTheMaximumDuration) {
    const auto checkPoints = [](int notes, float maxDuration) {
        return Song::fromNoteFile(noteEverySecond(notes), {.maxDuration = maxDuration}).mainTrack().checkPoints;
    };
    // A maximum of 0 sets no limit. The results match thirds of the number of notes kept, rounded
    // down and held to the last index: 2 notes give 0.67, 1.33 and 2, so 0, 1 and 1.
    EXPECT_THAT(checkPoints(100, 0), ElementsAre(33, 66, 99));
    EXPECT_THAT(checkPoints(100, 10), ElementsAre(3, 6, 9));
    EXPECT_THAT(checkPoints(100, 2.99f), ElementsAre(0, 1, 1));
    EXPECT_THAT(checkPoints(1, 0), ElementsAre(0, 0, 0));
}

TEST(SongModel, FailsWithoutAPlayableNote) {
    // The note at tick 16 comes too early to count. In the last file the third track has the most
    // notes, so it is the one that gets times, not the second.
    for (const Bytes& file :
         {Bytes{}, noteFile("00 B00740"), noteFile("10 903C64"), midiFileOf({"", "64 903C64", "64 903C64 64 3C64"})}) {
        EXPECT_THROW(Song::fromNoteFile(file), std::runtime_error);
    }
    EXPECT_THROW(Song::fromNoteFile(noteEverySecond(3), {.maxDuration = 0.5f}), std::runtime_error);
}

using SongFileTest = EngineTest;

TEST_F(SongFileTest, BuildsTheModelFromTheDataFolder) {
    const Bytes plain = noteEverySecond(20);
    ASSERT_TRUE(writeFile(dataDir() / "songs/a.mid", plain));
    ASSERT_TRUE(writeFile(dataDir() / "b.mid", PrxDexCompiler::EncryptMidi(plain).value()));
    // Moves the first checkpoint of ten notes from 3 to 5; the other two stay at 6 and 9.
    RemoteConfig::getInstance().defaultFirstCheckpointPercent = 0.5f;
    const auto build = [](std::string file, std::string songId) {
        return Song::GenerateSongFromFile({.file = std::move(file), .songId = std::move(songId), .maxDuration = 10});
    };

    EXPECT_THAT(build("songs/a", "a").mainTrack().checkPoints, ElementsAre(5, 6, 9));
    // The id decides whether the bytes are deciphered: under SongLocal_1 the enciphered file
    // builds and the plain one fails.
    EXPECT_EQ(build("b", "SongLocal_1").duration, 10);
    EXPECT_THROW(build("songs/a", "SongLocal_1"), std::runtime_error);
    EXPECT_THROW(build("missing", "a"), std::runtime_error);
    EXPECT_THROW(build((dataDir() / "songs/a").string(), "a"), std::runtime_error)
        << "a stored name is never a full path";
}

TEST(SongModel, ReadsAndWritesJson) {
    const Song song =
        Song::fromJson(R"({"header": {"PPQ": 480, "timeSignature": [3, 4], "name": null}, "duration": 9.5, "other": [],
        "tracks": [{"id": 2.0, "controlChanges": {"64": [{"number": 64, "time": 1, "value": 0.5}]},
                    "notes": [{"name": "C4", "midi": 60, "time": 1.2}]}]})")
            .value();
    // The same checks run on the parsed song and on a copy written out and read again. The note
    // gives no velocity, so it gets 127.
    for (const Song& copy : {song, Song::fromJson(song.toJson()).value()}) {
        EXPECT_THAT(copy.header->timeSignature, ElementsAre(3, 4));
        EXPECT_EQ(copy.duration, 9.5f);
        EXPECT_EQ(copy.mainTrack().id, 2);
        EXPECT_EQ(copy.mainTrack().controlChanges.at("64").at(0).value, 0.5f);
        EXPECT_THAT(copy.mainTrack().notes, ElementsAre(testing::FieldsAre("C4", 60, 1.2f, 127, 0)));
        EXPECT_TRUE(copy.mainTrack().checkPoints.empty());
    }

    for (const char* text : {"", "[]", R"({"tracks": [)", R"({"tracks": 1})", R"({"duration": "9"})",
                             R"({"duration": 1e99})", R"({"tracks": [{"id": 1e20}]})"}) {
        EXPECT_FALSE(Song::fromJson(text)) << text;
    }
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(Song::fromJson(R"({"tracks": )" + deep + R"(, "a": 1, "b": 2})"));
    // The time is written in its short form; the float 1.2 widened to double would print as
    // 1.2000000476837158.
    EXPECT_THAT(song.toJson(), testing::HasSubstr(R"("time":1.2,)"));
}

}  // namespace
}  // namespace vrillo::SongModel
