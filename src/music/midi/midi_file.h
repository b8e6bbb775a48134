#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "music/midi/midi_messages.h"

namespace vrillo::midi {

/// "MThd" and "MTrk".
constexpr std::uint32_t HEADER_CHUNK_ID = 0x4D546864;
constexpr std::uint32_t TRACK_CHUNK_ID = 0x4D54726B;
constexpr std::uint32_t HEADER_LENGTH = 6;
constexpr std::uint16_t MAX_TICKS_PER_QN = 0x7FFF;
constexpr std::uint32_t DEFAULT_MICROS_PER_QN = 500000;

enum class MidiFormat : std::uint16_t { Single = 0, MultiTrack = 1 };

struct MidiTrack {
    std::vector<IMidiMessage> Messages;
    std::int64_t TotalTicks = 0;
    std::string Name;
    /// Set on the note track by the tempo pass.
    float Bpm = 0;
};

/// One entry of the tempo map.
struct TimeSigTempoEvent {
    double Time = 0;
    std::int64_t Tick = 0;
    double BPM = 0;
    bool NewTimeSig = false;
    bool NewTempo = false;
    std::uint8_t Numerator = 0;
    /// The denominator itself, not its exponent.
    std::uint8_t Denominator = 0;
};

/// A Standard MIDI File. Making one times the notes of its note track: the first with the most note-ons.
class MidiFile {
public:
    /// Throws `std::invalid_argument` without tracks.
    MidiFile(MidiFormat format, std::vector<MidiTrack> tracks, std::uint16_t ticksPerQn);

    MidiFormat Format() const { return format_; }
    const std::vector<MidiTrack>& Tracks() const { return tracks_; }
    std::uint16_t TicksPerQN() const { return ticksPerQn_; }
    const std::vector<TimeSigTempoEvent>& TempoTimeSigMap() const { return tempoMap_; }
    const MidiTrack* GetTrackByName(std::string_view name) const;

    /// Seconds.
    double Duration = 0;

private:
    double ProcessTempoMap();

    MidiFormat format_;
    std::vector<MidiTrack> tracks_;
    std::vector<TimeSigTempoEvent> tempoMap_;
    std::uint16_t ticksPerQn_;
};

}  // namespace vrillo::midi
