/*
 * Turns the ticks of a song into seconds. The constructor runs one tempo pass: a Conductor lists
 * the ticks of the first track where tempo or time signature change, then the track with the most
 * note-ons gets its notes timed in place against that list. The pass also fills the tempo map and
 * the note track's speed, and what it returns becomes the duration.
 */
#include "music/midi/midi_file.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace vrillo::midi {
namespace {

constexpr double MICROS_PER_SECOND = 1e6;

/// The first track's view of time: what changes at which tick, and how many seconds have passed by then.
class Conductor {
public:
    Conductor(const MidiTrack& track, std::uint16_t ticksPerQn) : ticksPerQn_(ticksPerQn) {
        for (const IMidiMessage& message : track.Messages) {
            endTick_ += DeltaTime(message);
            if (const auto* tempo = std::get_if<TempoEvent>(&message)) {
                // The entry has to be made before the tempo is set: its seconds are worked out
                // with the tempo in force up to here.
                Change& change = changeAt(endTick_);
                change.microsPerQn = tempo->MicrosPerQn;
                change.newTempo = true;
            } else if (const auto* signature = std::get_if<TimeSignature>(&message)) {
                changeAt(endTick_).signature = *signature;
            }
        }
    }

    std::int64_t endTick() const { return endTick_; }
    std::uint32_t lastTempo() const { return changes_.back().microsPerQn; }

    double secondsAt(std::int64_t tick) const {
        // An entry at or before `tick` is sure to be found, as the list starts with one at tick 0.
        // With 480 ticks per quarter note and 500000 microseconds each, a tick 720 later is 1.5
        // quarter notes or 0.75 seconds on.
        const Change& change = *std::prev(std::ranges::upper_bound(changes_, tick, {}, &Change::tick));
        const double quarterNotes = static_cast<double>(tick - change.tick) / ticksPerQn_;
        return change.seconds + change.microsPerQn / MICROS_PER_SECOND * quarterNotes;
    }

    /// Begins at the first time signature; an earlier tempo shows in that entry.
    std::vector<TimeSigTempoEvent> tempoMap() const {
        std::vector<TimeSigTempoEvent> map;
        // Kept outside the loop so that an entry with only a tempo change repeats the last time
        // signature.
        TimeSigTempoEvent entry;
        for (const Change& change : changes_) {
            if (!change.signature && map.empty()) continue;
            entry.Time = change.seconds;
            entry.Tick = change.tick;
            entry.BPM = 60 / (change.microsPerQn / MICROS_PER_SECOND);
            entry.NewTimeSig = change.signature.has_value();
            entry.NewTempo = change.newTempo;
            if (change.signature) {
                entry.Numerator = change.signature->Numerator;
                // The exponent 3 gives 8. From the exponent 8 on the result would not fit into a
                // byte, and 0 stands for it.
                entry.Denominator = change.signature->Denominator < 8 ? 1 << change.signature->Denominator : 0;
            }
            map.push_back(entry);
        }
        return map;
    }

private:
    struct Change {
        std::int64_t tick = 0;
        double seconds = 0;
        /// In force from this tick on.
        std::uint32_t microsPerQn = DEFAULT_MICROS_PER_QN;
        bool newTempo = false;
        std::optional<TimeSignature> signature;
    };

    Change& changeAt(std::int64_t tick) {
        // A tempo and a time signature on the same tick share one entry. A new entry takes over
        // the tempo in force.
        if (changes_.back().tick != tick) changes_.push_back({tick, secondsAt(tick), lastTempo()});
        return changes_.back();
    }

    std::uint16_t ticksPerQn_;
    std::int64_t endTick_ = 0;
    std::vector<Change> changes_ = std::vector<Change>(1);
};

MidiTrack& noteTrackOf(std::vector<MidiTrack>& tracks) {
    std::vector<std::ptrdiff_t> counts;
    counts.reserve(tracks.size());
    for (const MidiTrack& track : tracks) counts.push_back(std::ranges::count(track.Messages, EventType::NoteOn, Type));
    // `max_element` gives the first of equals, so without a note-on anywhere this is the first
    // track.
    return tracks[std::ranges::max_element(counts) - counts.begin()];
}

/// Returns the track's last tick.
template <class TickToSeconds>
std::int64_t timeNotes(MidiTrack& track, TickToSeconds secondsAt) {
    // Notes waiting for their note-off. The pointers lead into `track.Messages`, which must not
    // grow or shrink during the loop.
    std::map<std::pair<int, int>, std::vector<NoteOnEvent*>> sounding;
    std::int64_t tick = 0;
    for (IMidiMessage& message : track.Messages) {
        tick += DeltaTime(message);
        if (auto* on = std::get_if<NoteOnEvent>(&message)) {
            on->atTime = secondsAt(tick);
            sounding[{on->Channel, on->Key}].push_back(on);
        } else if (auto* off = std::get_if<NoteOffEvent>(&message)) {
            off->AtTime = secondsAt(tick);
            auto& closed = sounding[{off->Channel, off->Key}];
            // One note-off ends every open note of its channel and key. A note that gets none
            // keeps the duration 0.
            for (NoteOnEvent* note : closed) note->Duration = off->AtTime - note->atTime;
            closed.clear();
        }
    }
    return tick;
}

}  // namespace

MidiFile::MidiFile(MidiFormat format, std::vector<MidiTrack> tracks, std::uint16_t ticksPerQn)
    : format_(format), tracks_(std::move(tracks)), ticksPerQn_(ticksPerQn) {
    if (tracks_.empty()) throw std::invalid_argument("No tracks provided to Midi File");
    Duration = ProcessTempoMap();
}

const MidiTrack* MidiFile::GetTrackByName(std::string_view name) const {
    const auto found = std::ranges::find(tracks_, name, &MidiTrack::Name);
    return found == tracks_.end() ? nullptr : &*found;
}

double MidiFile::ProcessTempoMap() {
    const Conductor conductor(tracks_.front(), ticksPerQn_);
    tempoMap_ = conductor.tempoMap();

    MidiTrack& notes = noteTrackOf(tracks_);
    notes.Bpm = 60 / (static_cast<float>(conductor.lastTempo()) / 1e6f);
    const float secondsPerQn = 60 / notes.Bpm;

    // The usual layout is timed in single precision: the rounding decides which notes are just far enough apart.
    const std::int64_t lastTick = timeNotes(notes, [&](std::int64_t tick) {
        if (conductor.endTick() > 0) return static_cast<float>(conductor.secondsAt(tick));
        // The first track ends at tick 0 here, so its last tempo holds throughout and one factor
        // is enough.
        return secondsPerQn * (static_cast<float>(tick) / static_cast<float>(ticksPerQn_));
    });
    // The later end of the first track and the note track; the other tracks do not count.
    return conductor.secondsAt(std::max(lastTick, conductor.endTick()));
}

}  // namespace vrillo::midi
