/*
 * Answers questions that can be put to any message, whatever its type: its delta, its kind and a
 * line of text for logs. The message types share no base class, so each function visits the
 * variant and the compiler picks the code for the type it holds. A type added to the variant has
 * to fit all three visitors, or this no longer compiles.
 */
#include "music/midi/midi_messages.h"

#include <array>

#include <fmt/format.h>

namespace vrillo::midi {
namespace {

// One overload for each message type, with a template for the text kinds. Byte fields are printed
// as numbers, not as characters.
struct Describe {
    std::string operator()(const NoteOffEvent& m) {
        return fmt::format("NoteOff: {} {} {}", m.Channel, m.Key, m.Velocity);
    }
    std::string operator()(const NoteOnEvent& m) {
        return fmt::format("NoteOn: {} {} {}", m.Channel, m.Key, m.Velocity);
    }
    std::string operator()(const NotePressureEvent& m) {
        return fmt::format("NotePressure: {} {} {}", m.Channel, m.Key, m.Pressure);
    }
    std::string operator()(const ControllerEvent& m) {
        return fmt::format("Controller: {} {} {}", m.Channel, m.Controller, m.Value);
    }
    std::string operator()(const ProgramChgEvent& m) { return fmt::format("ProgramChg: {} {}", m.Channel, m.Program); }
    std::string operator()(const ChannelPressureEvent& m) {
        return fmt::format("ChannelPressure: {} {}", m.Channel, m.Pressure);
    }
    std::string operator()(const PitchBendEvent& m) { return fmt::format("PitchBend: {} {}", m.Channel, m.Bend); }
    std::string operator()(const SequenceNumber& m) { return fmt::format("SequenceNumber: {}", m.Number); }
    std::string operator()(const ChannelPrefix& m) { return fmt::format("ChannelPrefix: {}", m.Channel); }
    std::string operator()(const EndOfTrackEvent&) { return "EndOfTrack"; }
    std::string operator()(const TempoEvent& m) { return fmt::format("TempoEvent: {}", m.MicrosPerQn); }
    std::string operator()(const SmtpeOffset& m) {
        return fmt::format("SmtpeOffset: {}:{}:{}::{}.{}", m.Hours, m.Minutes, m.Seconds, m.Frames, m.FrameHundredths);
    }
    std::string operator()(const TimeSignature& m) {
        // The denominator shows as the exponent that is stored: 6/8 reads "6/3".
        return fmt::format("TimeSignature: {}/{} @ {}, {}", m.Numerator, m.Denominator, m.ClocksPerTick,
                           m.ThirtySecondNotesPer24Clocks);
    }
    std::string operator()(const KeySignature& m) {
        return fmt::format("KeySignature: {} sharps, {} tonality", m.Sharps, m.Tonality);
    }
    std::string operator()(const SequencerSpecificEvent& m) {
        return fmt::format("SequencerSpecificEvent: {} bytes", m.Data.size());
    }
    std::string operator()(const SysexEvent& m) { return fmt::format("Sysex: {} bytes", m.Data.size()); }

    template <MetaEventType Kind>
    std::string operator()(const MetaTextEvent<Kind>& m) {
        // In the order of the MetaEventType values from TextEvent to CuePoint. Lyric is 5 and
        // TextEvent 1, so its name is at index 4.
        constexpr std::array NAMES{"TextEvent", "CopyrightNotice", "TrackName", "InstrumentName",
                                   "Lyric",     "Marker",          "CuePoint"};
        return fmt::format("{}: {}", NAMES[static_cast<int>(Kind) - static_cast<int>(MetaEventType::TextEvent)],
                           m.Text);
    }
};

}  // namespace

std::uint32_t DeltaTime(const IMidiMessage& message) {
    // Works without a case for each type because they all name the field alike.
    return std::visit([](const auto& event) { return event.DeltaTime; }, message);
}

EventType Type(const IMidiMessage& message) {
    const auto typeOf = []<class Message>(const Message&) {
        // Has to be `constexpr`: meta messages have no `Type`, so the other branch would not
        // compile for them.
        if constexpr (MetaEvent<Message>) {
            return EventType::MetaEvent;
        } else {
            // For sysex this is SysexRaw, also when the data begins with 0xF0.
            return Message::Type;
        }
    };
    return std::visit(typeOf, message);
}

std::string PrettyString(const IMidiMessage& message) {
    return std::visit(Describe{}, message);
}

}  // namespace vrillo::midi
