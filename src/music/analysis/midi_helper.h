#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "music/analysis/beat_tracker.h"
#include "music/analysis/midi_creator.h"

namespace vrillo {

class Cadenzor;

/// Turns an MP3 file into a note file while the frames go on. The static operations use the newest `MidiHelper`,
/// which brings its own analyser if its object has none.
class MidiHelper : public Component {
public:
    using OnDone = std::function<void(bool)>;
    using OnTimeNotes = std::function<void(const std::optional<MidiCreator::TimeNotes>&)>;

    /// Starts a conversion, cancelling any other. `onDone` hears once whether the file was written: false also when the
    /// audio is unreadable, there is no `MidiHelper`, or the conversion is cancelled or loses its component. The note
    /// file is replaced whole or not at all; it may hold no notes.
    static void AudioClipToMidiFileQYX(OnDone onDone, const std::filesystem::path& audioFile,
                                       const std::filesystem::path& pathFile, const MidiCreator::NoteRules& rules = {});
    /// The first half of a conversion. `onDone` hears once, with nothing where that would fail.
    static void GetTimeNotes(OnTimeNotes onDone, const std::filesystem::path& audioFile,
                             const MidiCreator::NoteRules& rules = {});
    /// Ends a running conversion and its worker before it returns.
    static void cancel();
    /// Percent of the analysis, on the main thread.
    static Signal<int>& OnProcessChanged();

    /// What the last conversion found.
    struct Findings {
        MidiCreator::TimeNotes timeNotes;
        std::vector<MidiCreator::NoteData> noteDatas;
        /// The average, rounded down.
        int bpm = 0;
        Beat firstBeat;
        int totalBeats = 0;
    };
    static const Findings& findings();
    static void ResetData();

    void onCreate() override;

private:
    struct Conversion {
        OnTimeNotes onDone;
        MidiCreator::NoteRules rules;
    };

    void collect();
    void report(const std::optional<MidiCreator::TimeNotes>& timeNotes);

    Handle<Cadenzor> cadenzor_;
    std::optional<Conversion> conversion_;
};

}  // namespace vrillo
