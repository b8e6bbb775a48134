/*
 * Defines the messages of a MIDI track as plain structs gathered in one variant. A static member,
 * `Type` or `MetaType`, tells the kind of each struct, and the two concepts at the end sort the
 * types by it, so that generic code such as the writer needs no list of them. The reader fills the
 * structs in braces, so the order of the fields has to stay that of the bytes in the file; values
 * which come from the tempo pass stand last and start at 0.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/files.h"

namespace vrillo::midi {

// The values are the status bytes of the file. Channel kinds leave the lower four bits free for
// the channel, so 0x93 is a note-on for channel 3.
enum class EventType : std::uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    NotePresure = 0xA0,
    Controller = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
    // In a file this byte is followed by a MetaEventType, a length and the data.
    MetaEvent = 0xFF,
    Sysex = 0xF0,
    SysexRaw = 0xF7,
};

// The values are the type bytes of the file. Those from TextEvent to CuePoint have to stay
// consecutive, since `PrettyString` uses them to index its table of names.
enum class MetaEventType : std::uint8_t {
    SequenceNumber = 0x00,
    TextEvent = 0x01,
    CopyrightNotice = 0x02,
    TrackName = 0x03,
    InstrumentName = 0x04,
    Lyric = 0x05,
    Marker = 0x06,
    CuePoint = 0x07,
    ChannelPrefix = 0x20,
    EndOfTrack = 0x2F,
    TempoEvent = 0x51,
    SmtpeOffset = 0x54,
    TimeSignature = 0x58,
    KeySignature = 0x59,
    SequencerSpecific = 0x7F,
};

// Every message begins with `DeltaTime`: the ticks since the previous message of its track.

struct NoteOffEvent {
    static constexpr auto Type = EventType::NoteOff;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
    std::uint8_t Key = 0;
    std::uint8_t Velocity = 0;
    /// Seconds, from the tempo pass.
    double AtTime = 0;
};

struct NoteOnEvent {
    static constexpr auto Type = EventType::NoteOn;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
    std::uint8_t Key = 0;
    std::uint8_t Velocity = 0;
    /// Start and sounding length in seconds, from the tempo pass.
    float atTime = 0;
    // Stays 0 in a track that the tempo pass does not time, and for a note without a later
    // note-off on its channel and key.
    double Duration = 0;
};

struct NotePressureEvent {
    static constexpr auto Type = EventType::NotePresure;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
    std::uint8_t Key = 0;
    std::uint8_t Pressure = 0;
};

struct ControllerEvent {
    static constexpr auto Type = EventType::Controller;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
    // The number of the controller, not its setting, which is in `Value`.
    std::uint8_t Controller = 0;
    std::uint8_t Value = 0;
};

struct ProgramChgEvent {
    static constexpr auto Type = EventType::ProgramChange;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
    std::uint8_t Program = 0;
};

struct ChannelPressureEvent {
    static constexpr auto Type = EventType::ChannelPressure;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
    std::uint8_t Pressure = 0;
};

struct PitchBendEvent {
    static constexpr auto Type = EventType::PitchBend;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
    /// The file's first data byte is the low half.
    std::uint16_t Bend = 0;
};

struct SequenceNumber {
    static constexpr auto MetaType = MetaEventType::SequenceNumber;
    std::uint32_t DeltaTime = 0;
    std::uint16_t Number = 0;
};

// One type for each kind of text, though the contents are alike: the variant can then tell a track
// name from a lyric, and `MetaType` follows from the type alone.
template <MetaEventType Kind>
struct MetaTextEvent {
    static constexpr auto MetaType = Kind;
    std::uint32_t DeltaTime = 0;
    std::string Text;
};

using TextEvent = MetaTextEvent<MetaEventType::TextEvent>;
using CopyrightNotice = MetaTextEvent<MetaEventType::CopyrightNotice>;
using TrackName = MetaTextEvent<MetaEventType::TrackName>;
using InstrumentName = MetaTextEvent<MetaEventType::InstrumentName>;
using Lyric = MetaTextEvent<MetaEventType::Lyric>;
using Marker = MetaTextEvent<MetaEventType::Marker>;
using CuePoint = MetaTextEvent<MetaEventType::CuePoint>;

// Has a channel but is a meta event, which is why IMidiEvent rules those out by name.
struct ChannelPrefix {
    static constexpr auto MetaType = MetaEventType::ChannelPrefix;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Channel = 0;
};

struct EndOfTrackEvent {
    static constexpr auto MetaType = MetaEventType::EndOfTrack;
    std::uint32_t DeltaTime = 0;
};

struct TempoEvent {
    static constexpr auto MetaType = MetaEventType::TempoEvent;
    std::uint32_t DeltaTime = 0;
    // Microseconds per quarter note: 500000 makes 120 beats per minute. The file has 24 bits for
    // it, so 16777215 is the most that can be written.
    std::uint32_t MicrosPerQn = 0;
};

struct SmtpeOffset {
    static constexpr auto MetaType = MetaEventType::SmtpeOffset;
    std::uint32_t DeltaTime = 0;
    std::uint8_t Hours = 0;
    std::uint8_t Minutes = 0;
    std::uint8_t Seconds = 0;
    std::uint8_t Frames = 0;
    std::uint8_t FrameHundredths = 0;
};

struct TimeSignature {
    static constexpr auto MetaType = MetaEventType::TimeSignature;
    std::uint32_t DeltaTime = 0;
    // The upper number as it is, unlike the lower: 6/8 is stored as 6 and 3.
    std::uint8_t Numerator = 0;
    /// As a power of two.
    std::uint8_t Denominator = 0;
    // MIDI clocks between two clicks of the metronome, at 24 clocks per quarter note.
    std::uint8_t ClocksPerTick = 0;
    // Usually 8, since a quarter note has eight thirty-second notes.
    std::uint8_t ThirtySecondNotesPer24Clocks = 0;
};

struct KeySignature {
    static constexpr auto MetaType = MetaEventType::KeySignature;
    std::uint32_t DeltaTime = 0;
    // A signed number in the file, kept here as its raw byte: one flat, -1, is 255.
    std::uint8_t Sharps = 0;
    // 0 for major and 1 for minor.
    std::uint8_t Tonality = 0;
};

struct SequencerSpecificEvent {
    static constexpr auto MetaType = MetaEventType::SequencerSpecific;
    std::uint32_t DeltaTime = 0;
    Bytes Data;
};

struct SysexEvent {
    // Stands for both sysex forms. Which one it is shows only in the first byte of the data.
    static constexpr auto Type = EventType::SysexRaw;
    std::uint32_t DeltaTime = 0;
    /// Begins with 0xF0 unless the event is a raw packet.
    Bytes Data;
};

using IMidiMessage =
    std::variant<NoteOffEvent, NoteOnEvent, NotePressureEvent, ControllerEvent, ProgramChgEvent, ChannelPressureEvent,
                 PitchBendEvent, SequenceNumber, TextEvent, CopyrightNotice, TrackName, InstrumentName, Lyric, Marker,
                 CuePoint, ChannelPrefix, EndOfTrackEvent, TempoEvent, SmtpeOffset, TimeSignature, KeySignature,
                 SequencerSpecificEvent, SysexEvent>;

// Told by the presence of `MetaType`, so a new meta struct needs nothing more to be written as
// one.
template <class Message>
concept MetaEvent = requires {
    Message::MetaType;
};

/// A channel message.
template <class Message>
concept IMidiEvent = !MetaEvent<Message> && requires(Message message) {
    // Leaves out SysexEvent, which has a `Type` but no channel.
    message.Channel;
};

std::uint32_t DeltaTime(const IMidiMessage& message);
// The count of note-ons hands this function over by name as a projection, so an overload would
// make that call ambiguous.
EventType Type(const IMidiMessage& message);
/// One line for logs.
std::string PrettyString(const IMidiMessage& message);

}  // namespace vrillo::midi
