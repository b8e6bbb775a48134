/*
 * Parses the bytes of a MIDI file into a MidiFile. The parser works on the caller's view and takes
 * off its front what it has read, so that the view itself is the reading position: header first,
 * then one track chunk after the other, each a run of delta times and messages. Anything malformed
 * is thrown from deep inside and caught in one place, where it turns into a log line and an empty
 * result.
 */
#include "music/midi/midi_file_reader.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "music/midi/stream_extensions.h"

namespace vrillo::midi::MidiFileReader {
namespace {

using namespace StreamExtensions;

// Bytes from here on are status bytes; data bytes stay below.
constexpr std::uint8_t FIRST_STATUS = 0x80;
constexpr std::uint8_t FIRST_SYSTEM_STATUS = 0xF0;

/// Reads one file. Fields are filled in braces, which evaluate from left to right.
class Parser {
public:
    explicit Parser(ByteView& in) : in_(in) {}

    MidiFile readFile() {
        // The two reads happen in this order, identifier before length. A header of another length
        // is refused, not skipped.
        if (ReadUInt32BE(in_) != HEADER_CHUNK_ID || ReadUInt32BE(in_) != HEADER_LENGTH) {
            throw std::runtime_error("MIDI file did not begin with proper MIDI header.");
        }
        const std::uint16_t format = ReadUInt16BE(in_);
        if (format > static_cast<int>(MidiFormat::MultiTrack)) {
            throw std::runtime_error(fmt::format("MIDI format {} is not supported by this library.", format));
        }
        const std::uint16_t trackCount = ReadUInt16BE(in_);
        const std::uint16_t division = ReadUInt16BE(in_);
        // The top bit of the division marks SMPTE timing, where the number no longer means ticks
        // per quarter note.
        if (division > MAX_TICKS_PER_QN) {
            throw std::runtime_error("SMPTE delta time format is not supported by this library.");
        }
        // The tempo pass divides by this number.
        if (division == 0) throw std::runtime_error("MIDI file has zero ticks per quarter note.");

        std::vector<MidiTrack> tracks;
        while (tracks.size() < trackCount) tracks.push_back(readTrack());
        // A file that declares no tracks gets this far, and is then refused by the constructor of
        // MidiFile.
        return {static_cast<MidiFormat>(format), std::move(tracks), division};
    }

private:
    MidiTrack readTrack() {
        if (ReadUInt32BE(in_) != TRACK_CHUNK_ID) throw std::runtime_error("MIDI track not recognized.");
        const std::uint32_t length = ReadUInt32BE(in_);
        // What is left of the input serves as the position: the bytes read so far are this minus
        // the current size.
        const std::size_t sizeAtStart = in_.size();

        MidiTrack track;
        // Wider than the 32 bits of a message's delta, so that a sum over several skipped events
        // can be tested before it is narrowed.
        std::uint64_t delta = 0;
        // The length of the chunk ends the track, not its end-of-track event.
        while (sizeAtStart - in_.size() < length) {
            // An event that is passed over leaves its delta to the next one.
            delta += ReadMidiMultiByte(in_);
            if (delta > std::numeric_limits<std::uint32_t>::max())
                throw std::runtime_error("MIDI delta time too long.");
            auto message = readMessage(static_cast<std::uint32_t>(delta));
            // `delta` is not reset here. A skipped event at delta 10 before a note at delta 5
            // gives the note a delta of 15, and later messages keep their place in time.
            if (!message) continue;
            // With several names in a track, the last one counts.
            if (const auto* name = std::get_if<TrackName>(&*message)) track.Name = name->Text;
            track.TotalTicks += DeltaTime(*message);
            track.Messages.push_back(std::move(*message));
            delta = 0;
        }
        return track;
    }

    std::optional<IMidiMessage> readMessage(std::uint32_t delta) {
        // Running status: a data byte in this place means that the last channel status holds
        // again, and the byte stays in the input. The bytes 90 3C 40 3E 40, leaving out the deltas
        // between them, are two note-ons on channel 0, for the keys 60 and 62.
        const std::uint8_t status = !in_.empty() && in_.front() >= FIRST_STATUS ? byte() : runningStatus_;
        // Has to come before the switch, whose mask would turn 0xFF into 0xF0.
        if (status == static_cast<int>(EventType::MetaEvent)) return readMeta(delta);
        // Only channel messages can be repeated by running status, so system ones leave it as it
        // was.
        if (status < FIRST_SYSTEM_STATUS) runningStatus_ = status;

        const std::uint8_t channel = status & 0x0F;
        switch (static_cast<EventType>(status & 0xF0)) {
            case EventType::NoteOff: return NoteOffEvent{delta, channel, byte(), byte()};
            case EventType::NoteOn: return NoteOnEvent{delta, channel, byte(), byte()};
            case EventType::NotePresure: return NotePressureEvent{delta, channel, byte(), byte()};
            case EventType::Controller: return ControllerEvent{delta, channel, byte(), byte()};
            case EventType::ProgramChange: return ProgramChgEvent{delta, channel, byte()};
            case EventType::ChannelPressure: return ChannelPressureEvent{delta, channel, byte()};
            // Both data bytes are kept as they stand, not joined into one 14-bit number. The
            // writer splits them the same way.
            case EventType::PitchBend: return PitchBendEvent{delta, channel, ReadUInt16LE(in_)};
            default: break;
        }
        Bytes data = block(ReadMidiMultiByte(in_));
        // The status stays at the front of the data, which is how the writer tells a whole sysex
        // message from a raw packet.
        if (status == static_cast<int>(EventType::Sysex)) data.insert(data.begin(), status);
        return SysexEvent{delta, std::move(data)};
    }

    std::optional<IMidiMessage> readMeta(std::uint32_t delta) {
        const auto type = static_cast<MetaEventType>(byte());
        const std::uint32_t length = ReadMidiMultiByte(in_);
        switch (type) {
            case MetaEventType::TextEvent: return TextEvent{delta, text(length)};
            case MetaEventType::CopyrightNotice: return CopyrightNotice{delta, text(length)};
            case MetaEventType::TrackName: return TrackName{delta, text(length)};
            case MetaEventType::InstrumentName: return InstrumentName{delta, text(length)};
            case MetaEventType::Lyric: return Lyric{delta, text(length)};
            case MetaEventType::Marker: return Marker{delta, text(length)};
            case MetaEventType::CuePoint: return CuePoint{delta, text(length)};
            case MetaEventType::EndOfTrack: return EndOfTrackEvent{delta};
            case MetaEventType::SequencerSpecific: return SequencerSpecificEvent{delta, block(length)};
            case MetaEventType::SequenceNumber:
                // The fixed-size kinds check their length before they read, since a wrong one
                // would shift every event that follows.
                requireLength("Sequence number", 2, length);
                return SequenceNumber{delta, ReadUInt16BE(in_)};
            case MetaEventType::ChannelPrefix:
                requireLength("Channel prefix", 1, length);
                return ChannelPrefix{delta, byte()};
            case MetaEventType::TempoEvent:
                requireLength("Tempo", 3, length);
                return TempoEvent{delta, ReadUInt24BE(in_)};
            case MetaEventType::SmtpeOffset:
                requireLength("SMTPE Offset", 5, length);
                return SmtpeOffset{delta, byte(), byte(), byte(), byte(), byte()};
            case MetaEventType::TimeSignature:
                requireLength("Time Signature", 4, length);
                return TimeSignature{delta, byte(), byte(), byte(), byte()};
            case MetaEventType::KeySignature:
                requireLength("Key Signature", 2, length);
                return KeySignature{delta, byte(), byte()};
        }
        // Kinds not listed above are passed over by their length, and the caller carries their
        // delta on.
        ReadBytes(in_, length);
        return std::nullopt;
    }

    static void requireLength(std::string_view kind, std::uint32_t expected, std::uint32_t length) {
        if (length == expected) return;
        throw std::runtime_error(fmt::format("{} events must have {} {} of data; this one has {}", kind, expected,
                                             expected == 1 ? "byte" : "bytes", length));
    }

    std::uint8_t byte() { return ReadUInt8(in_); }

    Bytes block(std::uint32_t length) {
        // The view only points into the input, so the event gets a copy of its own.
        const ByteView bytes = ReadBytes(in_, length);
        return {bytes.begin(), bytes.end()};
    }

    std::string text(std::uint32_t length) {
        std::string ascii;
        // Goes byte by byte: a character of two bytes in UTF-8 becomes two question marks.
        for (const std::uint8_t code : ReadBytes(in_, length)) ascii += code > 0x7F ? '?' : static_cast<char>(code);
        return ascii;
    }

    ByteView& in_;
    /// Lasts over meta events and from track to track.
    std::uint8_t runningStatus_ = 0;
};

}  // namespace

std::optional<MidiFile> FromBytes(ByteView bytes) {
    // Moves only this function's own view, so the caller cannot see how much was read.
    return FromStream(bytes);
}

std::optional<MidiFile> FromStream(ByteView& in) {
    try {
        return Parser(in).readFile();
    } catch (const std::exception& failure) {
        // Also catches what the constructor of MidiFile throws. After a failure `in` stays where
        // the reading stopped.
        logError("MidiFile: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace vrillo::midi::MidiFileReader
