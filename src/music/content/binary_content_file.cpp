/*
 * Turns the bytes of a MIDI file into tracks of flat event records. The constructor reads the file
 * header, then calls readTrack once for each track the header announces; each call steps the view
 * past one chunk and hands that chunk alone to a TrackParser. The parser carries the last status
 * byte and the running time from event to event. CombineTracks can then merge the tracks by
 * absolute time, and a search reads the merged track from then on unless it is told to go through
 * all of them.
 */
#include "music/content/binary_content_file.h"

#include <algorithm>
#include <stdexcept>

#include "music/midi/midi_file.h"
#include "music/midi/stream_extensions.h"

namespace vrillo {
namespace {

using namespace midi::StreamExtensions;
using midi::EventType;
using midi::MetaEventType;

constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::uint8_t DRUM_CHANNEL = 9;
constexpr std::size_t MAX_META_PARAMETERS = 4;

// Keeps the order of first use. The track lists start out holding program 0, so that one is never
// added again.
void addOnce(Bytes& list, std::uint8_t program) {
    if (std::ranges::find(list, program) == list.end()) list.push_back(program);
}

MidiMetaEvent metaKindOf(MetaEventType type) {
    switch (type) {
        case MetaEventType::SequenceNumber: return MidiMetaEvent::Sequence_Number;
        case MetaEventType::TextEvent: return MidiMetaEvent::Text_Event;
        case MetaEventType::CopyrightNotice: return MidiMetaEvent::Copyright_Notice;
        case MetaEventType::TrackName: return MidiMetaEvent::Sequence_Or_Track_Name;
        case MetaEventType::InstrumentName: return MidiMetaEvent::Instrument_Name;
        case MetaEventType::Lyric: return MidiMetaEvent::Lyric_Text;
        case MetaEventType::Marker: return MidiMetaEvent::Marker_Text;
        case MetaEventType::CuePoint: return MidiMetaEvent::Cue_Point;
        case MetaEventType::ChannelPrefix: return MidiMetaEvent::Midi_Channel_Prefix_Assignment;
        case MetaEventType::EndOfTrack: return MidiMetaEvent::End_of_Track;
        case MetaEventType::TempoEvent: return MidiMetaEvent::Tempo;
        case MetaEventType::SmtpeOffset: return MidiMetaEvent::Smpte_Offset;
        case MetaEventType::TimeSignature: return MidiMetaEvent::Time_Signature;
        case MetaEventType::KeySignature: return MidiMetaEvent::Key_Signature;
        case MetaEventType::SequencerSpecific: return MidiMetaEvent::Sequencer_Specific_Event;
    }
    return MidiMetaEvent::Unknown;
}

/// Reads the events of one chunk, never past its end.
class TrackParser {
public:
    explicit TrackParser(ByteView chunk) : in_(chunk) {}

    // Reads until the chunk is used up and sums the deltas: 0, 96 and 96 give start times of 0, 96
    // and 192. The track is moved out at the end, so a parser serves for one call.
    BinaryContentTrack read() {
        while (!in_.empty()) {
            BinaryContentEvent event;
            event.sampleTime = event.deltaTime = number();
            track_.totalTime += event.deltaTime;
            event.deltaTimeFromStart = track_.totalTime;
            readEvent(event);
            track_.midiEvents.push_back(event);
        }
        return std::move(track_);
    }

private:
    void readEvent(BinaryContentEvent& event) {
        // Running status: a byte without its high bit is already data, and the former status still
        // holds. After 90 3C 40, a delta followed by 3E 40 is another note-on. If nothing is left,
        // byte() throws, where front() would be undefined.
        if (in_.empty() || in_.front() & 0x80) status_ = byte();
        if (status_ == 0) throw std::runtime_error("MIDI event without a status");
        event.channel = status_ & 0x0F;

        const auto type = static_cast<EventType>(status_);
        if (type < EventType::Sysex) {
            readChannelEvent(event);
        } else if (type == EventType::MetaEvent) {
            readMetaEvent(event);
        } else if (type == EventType::Sysex || type == EventType::SysexRaw) {
            block(number());
        } else {
            // Skips up to and including the next SysexRaw byte. If there is none, the count is one
            // more than what is left, and block throws.
            block(std::ranges::find(in_, static_cast<std::uint8_t>(EventType::SysexRaw)) - in_.begin() + 1);
        }
    }

    void readChannelEvent(BinaryContentEvent& event) {
        using enum MidiChannelEvent;
        // In the order of the status nibbles 8 to E: 0x90 >> 4 is 9, and 9 & 7 is 1, Note_On.
        // Index 7 does not occur, as readEvent sends statuses from Sysex up elsewhere.
        constexpr std::array KINDS{Note_Off,           Note_On,   Note_Aftertouch, Controller, Program_Change,
                                   Channel_Aftertouch, Pitch_Bend};
        const MidiChannelEvent kind = KINDS[status_ >> 4 & 0x07];
        event.parameter1 = byte();
        // These two kinds carry a single data byte; a second read would swallow the delta time of
        // the next event.
        if (kind != Program_Change && kind != Channel_Aftertouch) event.parameter2 = byte();
        event.Parameters = {event.channel, event.parameter1, event.parameter2};
        // A note-on with velocity 0 is MIDI's other way to end a note, so pickNotes must not see
        // it as a Note_On.
        event.midiChannelEvent = kind == Note_On && event.parameter2 == 0 ? Note_Off : kind;

        if (kind == Note_On) ++track_.notesPlayed;
        if (kind == Program_Change)
            addOnce(event.channel == DRUM_CHANNEL ? track_.drumPrograms : track_.programs, event.parameter1);
    }

    void readMetaEvent(BinaryContentEvent& event) {
        event.midiMetaEvent = metaKindOf(static_cast<MetaEventType>(byte()));
        ByteView data = block(number());
        switch (event.midiMetaEvent) {
            case MidiMetaEvent::Copyright_Notice: track_.copyrightNotice = asText(data); break;
            case MidiMetaEvent::Sequence_Or_Track_Name: track_.trackName = asText(data); break;
            case MidiMetaEvent::Lyric_Text: track_.lyricText = asText(data); break;
            case MidiMetaEvent::Marker_Text: track_.markerText = asText(data); break;
            case MidiMetaEvent::Tempo:
                // Three bytes, as in 07 A1 20 for 500000. Zero is refused because readNotes
                // divides by this value.
                event.Parameters[0] = ReadUInt24BE(data);
                if (event.Parameters[0] == 0) throw std::runtime_error("MIDI tempo of 0");
                break;
            default: std::ranges::copy(ReadBytes(data, MAX_META_PARAMETERS), event.Parameters.begin());
        }
    }

    ByteView block(std::size_t count) {
        if (count > in_.size()) throw std::runtime_error("MIDI event runs past the end of its track");
        return ReadBytes(in_, count);
    }

    std::uint8_t byte() { return block(1).front(); }

    std::uint32_t number() {
        try {
            return ReadMidiMultiByte(in_);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Invalid Var Int");
        }
    }

    ByteView in_;
    std::uint8_t status_ = 0;
    BinaryContentTrack track_;
};

// The id and the length are taken off before the length is compared, so it is measured against the
// data alone. On return the view stands at the next chunk.
BinaryContentTrack readTrack(ByteView& in) {
    const bool isTrack = in.size() >= CHUNK_HEADER_SIZE && ReadUInt32BE(in) == midi::TRACK_CHUNK_ID;
    const std::uint32_t length = ReadUInt32BE(in);
    if (!isTrack || length > in.size()) throw std::runtime_error("Invalid track!");
    return TrackParser(ReadBytes(in, length)).read();
}

}  // namespace

BinaryContentFile::BinaryContentFile(ByteView bytes) {
    const bool isMidi = bytes.size() >= FILE_HEADER_SIZE && ReadUInt32BE(bytes) == midi::HEADER_CHUNK_ID;
    ReadUInt32BE(bytes);
    const auto format = static_cast<BinaryContentHeader::Format>(ReadUInt16BE(bytes));
    // Read as signed, so a count from 0x8000 up turns negative and is refused.
    const auto trackCount = static_cast<std::int16_t>(ReadUInt16BE(bytes));
    const std::uint16_t division = ReadUInt16BE(bytes);
    if (!isMidi || trackCount < 0) throw std::runtime_error("Not a valid midi file!");

    if (format <= BinaryContentHeader::Format::MultiSong) mheader.MidiFormat = format;
    if (division > midi::MAX_TICKS_PER_QN) mheader.TimeFormat = BinaryContentHeader::Timing::FamesPerSecond;
    mheader.deltaTicksPerQuarterNote = division & midi::MAX_TICKS_PER_QN;
    while (std::ssize(tracks) < trackCount) tracks.push_back(readTrack(bytes));
}

// Changes nothing in the tracks themselves but sampleTime. With fewer than two tracks nothing is
// combined, and callers must fall back on the first one.
void BinaryContentFile::CombineTracks() {
    if (tracks.size() < 2) return;
    BinaryContentTrack& combined = combinedTrack.emplace();
    std::vector<BinaryContentEvent*> order;
    for (BinaryContentTrack& track : tracks) {
        for (const std::uint8_t program : track.programs) addOnce(combined.programs, program);
        for (const std::uint8_t program : track.drumPrograms) addOnce(combined.drumPrograms, program);
        for (BinaryContentEvent& event : track.midiEvents) order.push_back(&event);
        combined.notesPlayed += track.notesPlayed;
    }

    std::ranges::stable_sort(order, {}, &BinaryContentEvent::deltaTimeFromStart);
    for (BinaryContentEvent* event : order) {
        // totalTime still holds the time of the event before. Events at 0 and 96 in one track and
        // at 48 in another get 0, 48 and 48. The sort keeps the difference from going negative.
        event->sampleTime = static_cast<std::uint32_t>(event->deltaTimeFromStart - combined.totalTime);
        combined.totalTime = event->deltaTimeFromStart;
        combined.midiEvents.push_back(*event);
    }
}

// Both kinds must match, so a search for tempos has to pass None as the channel kind.
std::vector<BinaryContentEvent> BinaryContentFile::getAllMidiEventsofType(MidiChannelEvent channelKind,
                                                                          MidiMetaEvent metaKind,
                                                                          bool searchAllTracks) const {
    std::vector<BinaryContentEvent> found;
    for (const auto& track : combinedTrack && !searchAllTracks ? std::span(&*combinedTrack, 1) : std::span(tracks)) {
        for (const BinaryContentEvent& event : track.midiEvents) {
            if (event.midiChannelEvent == channelKind && event.midiMetaEvent == metaKind) found.push_back(event);
        }
    }
    return found;
}

}  // namespace vrillo
