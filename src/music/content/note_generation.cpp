/*
 * Turns a content file into the game's notes. LoadFileContent decrypts the bytes unless they are
 * plain MIDI, and GenerateNotes has readNotes parse them, settle one tempo for the whole file and
 * merge the tracks before pickNotes thins out the note-ons. Empty input is reported through the
 * error callback, while a damaged file throws to the caller.
 */
#include "music/content/note_generation.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "music/content/binary_content_file.h"
#include "music/content/crypto_helper.h"

namespace vrillo {
namespace {

constexpr std::uint32_t MICROS_PER_MINUTE = 60000000;
constexpr int NODE_ID = 72;

// Seconds.
constexpr float LEAD_IN = 0.8f;
constexpr float MIN_NOTE_GAP = 0.38f;
constexpr float LAST_NOTE_DELAY = 0.8f;

// The index counts all events, not just notes. At 30 a note is both slash and shake, at 15 or 20
// shake alone; a slash is thus always a shake too.
NoteData noteFor(std::size_t eventIndex, float time, std::size_t order) {
    return {.timeAppear = time,
            .nodeID = NODE_ID,
            .noteOrder = static_cast<int>(order),
            .isSlash = eventIndex % 30 == 0,
            .isShake = eventIndex % 15 == 0 || eventIndex % 20 == 0};
}

std::vector<NoteData> pickNotes(std::span<const BinaryContentEvent> events, float secondsPerTick) {
    std::vector<NoteData> notes;
    float sum = 0;
    float last = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].midiChannelEvent != MidiChannelEvent::Note_On) continue;
        const float time = secondsPerTick * static_cast<float>(events[i].deltaTimeFromStart);
        // Absolute times are summed here, not gaps: note-ons at 0.3, 0.4 and 0.5 s reach 1.2 at
        // the third, the first to pass. From 0.8 s on, each passes by itself.
        sum += time;
        if (sum < LEAD_IN) continue;
        sum = 0;
        // Measured from the last note taken: of 1.0, 1.2 and 1.4 s, the middle one is dropped.
        if (time - last > MIN_NOTE_GAP) {
            notes.push_back(noteFor(i, time, notes.size()));
            last = time;
        } else if (i + 1 == events.size()) {
            notes.push_back(noteFor(i, time + LAST_NOTE_DELAY, notes.size()));
        }
    }
    return notes;
}

std::vector<NoteData> readNotes(ByteView source) {
    BinaryContentFile file(source);
    if (file.tracks.empty() || file.mheader.deltaTicksPerQuarterNote == 0)
        throw std::runtime_error("Not a valid midi file!");

    const auto tempos = file.getAllMidiEventsofType(MidiChannelEvent::None, MidiMetaEvent::Tempo, true);
    if (!tempos.empty()) {
        file.MPQN = tempos.front().Parameters[0];
        file.BPM = MICROS_PER_MINUTE / file.MPQN;
    }
    // With 500000 microseconds and 480 ticks per quarter note, a tick lasts about 0.00104 s.
    const float secondsPerTick =
        static_cast<float>(file.MPQN) / 1e6f / static_cast<float>(file.mheader.deltaTicksPerQuarterNote);

    file.CombineTracks();
    // A single track is never combined, so it is read directly.
    const auto& events = (file.combinedTrack ? *file.combinedTrack : file.tracks.front()).midiEvents;
    logInfo("Midi Event Length {}", events.size());
    return pickNotes(events, secondsPerTick);
}

// A failed decryption is taken to mean that the bytes were not encrypted; the parser then decides
// whether they are MIDI.
Bytes decryptedOrAsIs(ByteView bytes) {
    try {
        return CryptoHelper::DeCryptContentFile(bytes);
    } catch (const std::runtime_error&) {
        return {bytes.begin(), bytes.end()};
    }
}

}  // namespace

void ContentNoteGenerator::GenerateNotes(ByteView source, Difficulty, const OnProgress& onProgress,
                                         const OnComplete& onComplete, const OnError& onError) {
    if (source.empty()) {
        logWarning("Trying to parse note data from empty MIDI content, stopping progress...");
        if (onError) onError("MIDI file is empty");
        return;
    }
    logInfo("Note BinaryContentFile {}", source.size());
    const auto notes = readNotes(source);
    if (onProgress) onProgress(1, notes);
    if (onComplete) onComplete(notes);
}

void NoteGeneration::LoadFileContent(ByteView bytes, Difficulty difficulty,
                                     const INoteGenerator::OnComplete& callbackNoteData,
                                     const INoteGenerator::OnError& errorLog) {
    // Plain MIDI is not even tried: once in some 4000 files it would decrypt, with valid padding, to noise.
    const Bytes plain = asText(bytes).starts_with("MThd") ? Bytes(bytes.begin(), bytes.end()) : decryptedOrAsIs(bytes);
    ContentNoteGenerator().GenerateNotes(plain, difficulty, {}, callbackNoteData, errorLog);
}

}  // namespace vrillo
