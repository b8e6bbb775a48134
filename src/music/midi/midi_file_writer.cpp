/*
 * Writes a MidiFile to a stream as a header chunk and one chunk per track. A track's events are
 * first encoded in memory, because the chunk begins with their length. Each message passes through
 * the encoder, which writes delta and status, while the overloads of `dataOf` give the data bytes
 * in file order. Errors travel as exceptions up to the one public function, which reports them and
 * throws them on.
 */
#include "music/midi/midi_file_writer.h"

#include <limits>
#include <ostream>
#include <stdexcept>

#include "engine/base/log.h"
#include "music/midi/stream_extensions.h"

namespace vrillo::midi::MidiFileWriter {
namespace {

using namespace StreamExtensions;

// The data bytes of each kind of message.
Bytes dataOf(const NoteOffEvent& m) {
    return {m.Key, m.Velocity};
}
Bytes dataOf(const NoteOnEvent& m) {
    return {m.Key, m.Velocity};
}
Bytes dataOf(const NotePressureEvent& m) {
    return {m.Key, m.Pressure};
}
Bytes dataOf(const ControllerEvent& m) {
    return {m.Controller, m.Value};
}
Bytes dataOf(const ProgramChgEvent& m) {
    return {m.Program};
}
Bytes dataOf(const ChannelPressureEvent& m) {
    return {m.Pressure};
}
Bytes dataOf(const PitchBendEvent& m) {
    // Low byte first, as the reader takes it; the other numbers of several bytes have the high
    // byte first.
    return {static_cast<std::uint8_t>(m.Bend), static_cast<std::uint8_t>(m.Bend >> 8)};
}
Bytes dataOf(const SequenceNumber& m) {
    return {static_cast<std::uint8_t>(m.Number >> 8), static_cast<std::uint8_t>(m.Number)};
}
Bytes dataOf(const ChannelPrefix& m) {
    return {m.Channel};
}
Bytes dataOf(const EndOfTrackEvent&) {
    // Still written as an event, with a length of 0.
    return {};
}
Bytes dataOf(const SmtpeOffset& m) {
    return {m.Hours, m.Minutes, m.Seconds, m.Frames, m.FrameHundredths};
}
Bytes dataOf(const TimeSignature& m) {
    // The denominator is already the exponent that the file wants, so 6/8 goes out as 6 and 3.
    return {m.Numerator, m.Denominator, m.ClocksPerTick, m.ThirtySecondNotesPer24Clocks};
}
Bytes dataOf(const KeySignature& m) {
    return {m.Sharps, m.Tonality};
}
Bytes dataOf(const SequencerSpecificEvent& m) {
    return m.Data;
}

Bytes dataOf(const TempoEvent& m) {
    Bytes data;
    // The file has three bytes for the tempo, though the field holds 32 bits.
    WriteUInt24BE(data, m.MicrosPerQn);
    return data;
}

/// ASCII, with one question mark for each other character of the UTF-8 text.
template <MetaEventType Kind>
Bytes dataOf(const MetaTextEvent<Kind>& m) {
    Bytes data;
    for (const std::uint8_t code : asBytes(m.Text)) {
        // Bytes of the form 10xxxxxx go on with a character that has already got its question
        // mark. An e with an acute accent, C3 A9, gives one for C3 and nothing for A9.
        const bool continuesCharacter = (code & 0xC0) == 0x80;
        if (!continuesCharacter) data.push_back(code > 0x7F ? '?' : code);
    }
    return data;
}

/// Collects the events of one track.
class TrackEncoder {
public:
    void writeMessage(const IMidiMessage& message) {
        WriteMidiMultiByte(events_, DeltaTime(message));
        // The concepts on the `write` templates choose between channel and meta messages; sysex
        // has an overload of its own.
        std::visit([this](const auto& event) { write(event); }, message);
    }

    const Bytes& events() const { return events_; }

private:
    template <IMidiEvent Message>
    void write(const Message& message) {
        // The kind fills the upper four bits and the channel the lower: a note-on for channel 2 is
        // 0x92. A channel above 15 would change the kind.
        const std::uint8_t status = static_cast<std::uint8_t>(Message::Type) | message.Channel;
        // Running status: a status equal to the last one is left out, and the reader fills it in
        // again.
        if (status != runningStatus_) events_.push_back(status);
        runningStatus_ = status;
        append(dataOf(message));
    }

    template <MetaEvent Message>
    void write(const Message& message) {
        events_.push_back(static_cast<std::uint8_t>(EventType::MetaEvent));
        writeBlock(static_cast<std::uint8_t>(Message::MetaType), dataOf(message));
    }

    void write(const SysexEvent& message) {
        const ByteView data = message.Data;
        if (!data.empty() && data.front() == static_cast<std::uint8_t>(EventType::Sysex)) {
            // The status byte at the front of the data is written as the kind and not counted in
            // the length: F0 7E F7 becomes F0 02 7E F7.
            writeBlock(data.front(), data.subspan(1));
        } else {
            writeBlock(static_cast<std::uint8_t>(EventType::SysexRaw), data);
        }
    }

    void writeBlock(std::uint8_t kind, ByteView data) {
        // Meta and sysex events end running status in the MIDI file standard. No channel status is
        // 0, so the next channel message writes its own in full.
        runningStatus_ = 0;
        events_.push_back(kind);
        WriteMidiMultiByte(events_, data.size());
        append(data);
    }

    void append(ByteView data) { events_.insert(events_.end(), data.begin(), data.end()); }

    Bytes events_;
    std::uint8_t runningStatus_ = 0;
};

void put(std::ostream& stream, ByteView bytes) {
    // Flushed at once, so that bytes the stream has only buffered cannot fail unnoticed later.
    if (!(stream << asText(bytes) << std::flush)) throw std::runtime_error("The stream takes no more bytes");
}

void writeHeader(const MidiFile& file, std::ostream& stream) {
    // The track count has 16 bits in the file, and the top bit of the division would mean SMPTE
    // timing. Tested before the first byte goes out.
    if (file.Tracks().size() > std::numeric_limits<std::uint16_t>::max() || file.TicksPerQN() > MAX_TICKS_PER_QN) {
        throw std::out_of_range("Too many tracks or ticks per quarter note for a MIDI file");
    }
    Bytes header;
    WriteBE(header, HEADER_CHUNK_ID);
    // The length covers the three 16-bit fields that follow, 6 bytes in all.
    WriteBE(header, HEADER_LENGTH);
    WriteBE(header, static_cast<std::uint16_t>(file.Format()));
    WriteBE(header, static_cast<std::uint16_t>(file.Tracks().size()));
    WriteBE(header, file.TicksPerQN());
    put(stream, header);
}

void writeTrack(const MidiTrack& track, std::ostream& stream) {
    // A new encoder for each track, so that every track begins with a full status byte.
    TrackEncoder encoder;
    for (const IMidiMessage& message : track.Messages) encoder.writeMessage(message);
    Bytes header;
    WriteBE(header, TRACK_CHUNK_ID);
    WriteBE(header, static_cast<std::uint32_t>(encoder.events().size()));
    put(stream, header);
    put(stream, encoder.events());
}

}  // namespace

void WriteSMF(const MidiFile& file, std::ostream& stream, const std::function<void(bool)>& isDone) {
    try {
        writeHeader(file, stream);
        for (const MidiTrack& track : file.Tracks()) writeTrack(track, stream);
    } catch (const std::exception& failure) {
        if (isDone) isDone(false);
        logError("Cannot write the MIDI file: {}", failure.what());
        // What was written before the failure stays in the stream, so the caller has to discard
        // it.
        throw;
    }
    // Outside the `try`, so that an exception from the callback is not taken for a failed write.
    if (isDone) isDone(true);
}

}  // namespace vrillo::midi::MidiFileWriter
