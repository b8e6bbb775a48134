#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace vrillo {

enum class MidiChannelEvent {
    None,
    Note_On,
    Note_Off,
    Note_Aftertouch,
    Controller,
    Program_Change,
    Channel_Aftertouch,
    Pitch_Bend,
    Unknown
};

enum class MidiMetaEvent {
    None,
    Sequence_Number,
    Text_Event,
    Copyright_Notice,
    Sequence_Or_Track_Name,
    Instrument_Name,
    Lyric_Text,
    Marker_Text,
    Cue_Point,
    Midi_Channel_Prefix_Assignment,
    End_of_Track,
    Tempo,
    Smpte_Offset,
    Time_Signature,
    Key_Signature,
    Sequencer_Specific_Event,
    Unknown
};

struct BinaryContentHeader {
    enum class Format { SingleTrack, MultiTrack, MultiSong };
    enum class Timing { TicksPerBeat, FamesPerSecond };

    int deltaTicksPerQuarterNote = 0;
    Format MidiFormat = Format::SingleTrack;
    Timing TimeFormat = Timing::TicksPerBeat;
};

/// Times are in ticks.
struct BinaryContentEvent {
    /// Since the event before it: in its own track as read, in the combined track once there is one.
    std::uint32_t sampleTime = 0;
    std::uint32_t deltaTime = 0;
    std::uint64_t deltaTimeFromStart = 0;
    MidiMetaEvent midiMetaEvent = MidiMetaEvent::None;
    MidiChannelEvent midiChannelEvent = MidiChannelEvent::None;
    /// Of a channel event: the channel and the two parameters. Of a tempo: its value. Else the first data bytes.
    std::array<std::uint32_t, 5> Parameters{};
    std::uint8_t parameter1 = 0;
    std::uint8_t parameter2 = 0;
    std::uint8_t channel = 0;
};

struct BinaryContentTrack {
    std::uint32_t notesPlayed = 0;
    std::uint64_t totalTime = 0;
    Bytes programs{0};
    Bytes drumPrograms{0};
    std::vector<BinaryContentEvent> midiEvents;
    std::string trackName;
    std::string lyricText;
    std::string copyrightNotice;
    std::string markerText;
};

/// A Standard MIDI File as flat event records with absolute times.
struct BinaryContentFile {
    /// Throws `std::runtime_error` for a damaged file.
    explicit BinaryContentFile(ByteView bytes);

    /// Merges two or more tracks by time; at one tick they keep their order.
    void CombineTracks();
    /// From the combined track if there is one, unless `searchAllTracks` asks for track after track.
    std::vector<BinaryContentEvent> getAllMidiEventsofType(MidiChannelEvent channelKind, MidiMetaEvent metaKind,
                                                           bool searchAllTracks) const;

    std::uint32_t BPM = 120;
    /// Microseconds per quarter note.
    std::uint32_t MPQN = 500000;
    BinaryContentHeader mheader;
    std::vector<BinaryContentTrack> tracks;
    std::optional<BinaryContentTrack> combinedTrack;
};

}  // namespace vrillo
