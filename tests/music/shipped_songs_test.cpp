/*
 * Checks the song data that ships with the game: the catalogue, each song's note file and
 * recording, and the endless songs in JSON. The catalogue text is parsed into rows, and a row
 * finds its own files through its id and folder. Recordings are decoded whole and measured for
 * length, peak, loudness and attacks, which are then compared with the note times.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/mp3.h"
#include "engine/base/files.h"
#include "music/midi/midi_file_reader.h"
#include "music/notes/song_model.h"

namespace vrillo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int RATE = 44100;
constexpr std::size_t BUILT_IN_SONGS = 3;

struct Row {
    std::string id;
    int threshold = 0;
    float fastGap = 0;
    std::string lock;
    std::filesystem::path folder;

    std::filesystem::path file(const char* extension) const { return folder / (id + extension); }
    Bytes noteFile() const { return readFile(file(".mid")).value(); }
    std::vector<SongModel::Note> notes() const { return SongModel::Song::fromNoteFile(noteFile()).mainTrack().notes; }
};

// Skips the heading line and drops the first column of the others. The id is read up to the next
// comma because it may contain spaces. The lock is read up to white space, so it has to be the
// last column.
std::vector<Row> catalogue() {
    std::istringstream text(readTextFile(builtinDir() / "songconfig.txt").value());
    std::vector<Row> rows;
    std::string line;
    std::getline(text, line);
    while (std::getline(text, line)) {
        std::istringstream columns(line.substr(line.find(',') + 1));
        Row row;
        char comma = 0;
        std::getline(columns, row.id, ',') >> row.threshold >> comma >> row.fastGap >> comma >> row.lock;
        // The size before the push is this row's index, so the first three rows use the built-in
        // folder and later ones its library. The order of lines in the catalogue therefore
        // matters.
        row.folder = rows.size() < BUILT_IN_SONGS ? builtinDir() : builtinDir() / "library";
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> songs() {
    auto rows = catalogue();
    std::erase_if(rows, [](const Row& row) { return row.id == "EndLess"; });
    return rows;
}

// A fast run takes three notes, with both gaps strictly below the row's threshold. At 0.4, starts
// of 1.0, 1.38 and 1.76 s qualify. Adding 2 to the index, rather than subtracting from the
// unsigned size, keeps lists shorter than three notes out of the loop.
bool hasFastRun(const Row& row) {
    const auto notes = row.notes();
    const auto isFast = [&](std::size_t i) { return notes[i + 1].time - notes[i].time < row.fastGap; };
    for (std::size_t i = 0; i + 2 < notes.size(); ++i) {
        if (isFast(i) && isFast(i + 1)) return true;
    }
    return false;
}

struct Recording {
    double seconds = 0;
    float peak = 0;
    double rmsDb = 0;
    /// The energy of the treble, which is where attacks show, summed up to each frame.
    std::vector<double> treble{0};

    // Takes interleaved stereo at RATE; callers must check both first. The count that read
    // returns, not the announced one, sets the length.
    explicit Recording(Mp3Decoder decoder) {
        std::vector<float> samples(static_cast<std::size_t>(decoder.frames()) * 2);
        const std::size_t frames = decoder.read(samples);
        double energy = 0;
        double previous = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double mid = (samples[2 * i] + samples[2 * i + 1]) / 2;
            peak = std::max({peak, std::abs(samples[2 * i]), std::abs(samples[2 * i + 1])});
            energy += mid * mid;
            // The step between neighbouring samples is large for high frequencies and small for
            // low ones. As a running sum, the energy between two frames is a single subtraction.
            treble.push_back(treble.back() + (mid - previous) * (mid - previous));
            previous = mid;
        }
        seconds = static_cast<double>(frames) / RATE;
        rmsDb = 10 * std::log10(energy / static_cast<double>(frames));
    }

    /// When the sharpest attack within 50 ms of a time begins.
    double attackNear(double time) const {
        constexpr std::size_t REACH = RATE / 20;
        constexpr std::size_t WINDOW = RATE / 200;
        // Compares the treble energy of the next 5 ms with that of the 15 ms before. The small
        // constant avoids division by zero in silence.
        const auto rise = [&](std::size_t at) {
            return (treble.at(at + WINDOW) - treble[at]) / (treble[at] - treble.at(at - 3 * WINDOW) + 1e-9);
        };
        // The search reads about 65 ms before the time and 55 ms after it, so the time must lie at
        // least that far inside the recording.
        const auto centre = static_cast<std::size_t>(time * RATE);
        std::size_t best = centre;
        for (std::size_t at = centre - REACH; at < centre + REACH; at += 8) {
            if (rise(at) > rise(best)) best = at;
        }
        return static_cast<double>(best) / RATE;
    }
};

TEST(ShippedSongs, CatalogueOpensFreeAndEveryStarLockCanBeReachedWithoutPaying) {
    const auto rows = catalogue();
    ASSERT_GE(songs().size(), 12u);
    EXPECT_EQ(rows[0].id, "Emotional EDM");
    EXPECT_EQ(rows[BUILT_IN_SONGS].id, "EndLess");
    for (std::size_t i = 0; i <= BUILT_IN_SONGS; ++i) EXPECT_TRUE(rows[i].lock == "stars" && rows[i].threshold == 0);
    for (const char* lock : {"diamonds", "ads"}) EXPECT_THAT(rows, testing::Contains(testing::Field(&Row::lock, lock)));

    // Each star-locked song adds three stars for the ones after it, so the fifth may ask for at
    // most 12. Songs with other locks add none, which keeps the path free of payment.
    int starsOnOffer = 0;
    for (const Row& row : songs()) {
        if (row.lock != "stars") continue;
        EXPECT_LE(row.threshold, starsOnOffer) << row.id;
        starsOnOffer += 3;
    }
}

TEST(ShippedSongs, NoteFilesStartAtAboutFourSecondsAndTheGameCountsEveryNote) {
    for (const Row& row : songs()) {
        SCOPED_TRACE(row.id);
        const auto notes = row.notes();
        EXPECT_THAT(notes.front().time, AllOf(Ge(3.5), Le(5)));  // the tutorial counts down for 3.5 s

        const auto file = midi::MidiFileReader::FromBytes(row.noteFile());
        ASSERT_TRUE(file);
        ASSERT_EQ(file->Tracks().size(), 2u);
        EXPECT_EQ(file->Tracks()[0].TotalTicks, 0);
        // A note the model skips, for being in a chord or too close to the last one, would break
        // this equality. With 100 notes the track holds 201 messages.
        EXPECT_EQ(file->Tracks()[1].Messages.size(), 2 * notes.size() + 1);  // an on and an off each, and the end
    }
}

TEST(ShippedSongs, AThresholdAboveTheNoteSpacingGivesFastRuns) {
    int withFastRuns = 0;
    for (const Row& row : songs()) {
        EXPECT_EQ(hasFastRun(row), row.fastGap > 0.35f) << row.id;
        withFastRuns += hasFastRun(row);
    }
    // Without this, the check above would also pass if no song had a threshold over 0.35.
    EXPECT_GT(withFastRuns, 0);
}

TEST(ShippedSongs, AudioIsEvenlyLoudUnclippedAndInTimeWithTheNotes) {
    for (const Row& row : songs()) {
        SCOPED_TRACE(row.id);
        auto decoder = Mp3Decoder::open(row.file(".mp3"));
        ASSERT_TRUE(decoder && decoder->sampleRate() == RATE && decoder->channels() == 2);
        const Recording audio(std::move(*decoder));
        EXPECT_THAT(audio.seconds, AllOf(Ge(60), Le(120)));
        EXPECT_LT(audio.peak, 0.95f);
        EXPECT_NEAR(audio.rmsDb, -19, 2);

        const auto notes = row.notes();
        // Stops the test here if the notes run too near the end, since attackNear reads past each
        // note's time.
        ASSERT_THAT(audio.seconds - notes.back().time, AllOf(Ge(2), Le(6)));
        const auto inTime = std::count_if(notes.begin(), notes.end(), [&](const SongModel::Note& note) {
            return std::abs(audio.attackNear(note.time) - note.time) <= 0.01;
        });
        EXPECT_GE(static_cast<double>(inTime), 0.9 * static_cast<double>(notes.size()));
    }
}

TEST(ShippedSongs, EndlessSongsAreInTimeOrderAndLongEnoughToRequestTheNext) {
    for (const char* name : {"song1.json", "song2.json", "song3.json"}) {
        SCOPED_TRACE(name);
        const auto song = SongModel::Song::fromJson(readTextFile(builtinDir() / "songendless" / name).value());
        ASSERT_TRUE(song);
        const auto& notes = song->mainTrack().notes;
        EXPECT_GT(notes.size(), 10u);
        for (std::size_t i = 1; i < notes.size(); ++i) EXPECT_GT(notes[i].time, notes[i - 1].time);
    }
}

}  // namespace
}  // namespace vrillo
