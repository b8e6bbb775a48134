/*
 * Writes small MIDI songs from note times for tests to play, and counts the jumps of a kind in the
 * recorded trace.
 */
#include "support/run_test.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/music_files.h"

namespace vrillo {
namespace {

SongRef writeSong(std::span<const int> noteTimes) {
    std::string events;
    int previous = 0;
    for (const int time : noteTimes) {
        const int delta = time - previous;
        // The delta is a variable-length quantity of two bytes with seven bits each: 200 ticks
        // give 81 48. Note times must therefore not decrease, and no gap may exceed 16383.
        events += fmt::format("{:02X}{:02X} 903C64 ", 0x80 | delta >> 7, delta & 0x7F);
        previous = time;
    }
    auto song = std::make_shared<SongData>();
    song->title = song->songId = song->file = song->mp3 = "Test song";
    song->isEncrypted = true;
    // One quarter note, of 100 ticks, to the second.
    EXPECT_TRUE(writeFile(song->notePath().value(), midiFileOf({"00 FF5103 0F4240", events})));
    return song;
}

}  // namespace

SongRef RunTest::songOf(std::initializer_list<int> noteTimes) {
    return writeSong(noteTimes);
}

SongRef RunTest::steadySong(int notes, int gap) {
    std::vector<int> times(notes);
    // Three notes with a gap of 60 fall at 100, 160 and 220.
    for (int i = 0; i < notes; ++i) times[i] = 100 + i * gap;
    return writeSong(times);
}

int RunTest::countJumps(bool perfect) const {
    return static_cast<int>(std::ranges::count_if(trace, [perfect](const TraceEvent& event) {
        return event.kind == TraceEvent::Kind::Jump && event.perfect == perfect;
    }));
}

}  // namespace vrillo
