/*
 * Runs one conversion at a time through callbacks. `GetTimeNotes` parks the request in
 * `conversion_` of the current instance, hands the file to the `Cadenzor` and returns. The
 * analyser's signals later lead to `collect` or `report`, and `report` empties `conversion_`
 * before it calls back. The findings and the instance sit in one shared `ConverterState`, which is
 * why the static functions need no object.
 */
#include "music/analysis/midi_helper.h"

#include "engine/base/log.h"
#include "engine/base/state.h"
#include "music/analysis/cadenzor.h"
#include "music/notes/conversion_log.h"

namespace vrillo {
namespace {

struct ConverterState {
    Handle<MidiHelper> instance;
    Signal<int> onProcessChanged;
    MidiHelper::Findings findings;
};

void noteBeats(const std::vector<Beat>& beats, MidiHelper::Findings& findings) {
    // Leaves the zeros set by `ResetData` and keeps the division below from meeting a count of 0.
    if (beats.empty()) return;
    double sum = 0;
    for (const Beat& beat : beats) sum += beat.bpm;
    findings.totalBeats = static_cast<int>(beats.size());
    // The cast drops the fraction: beats at 120.6 and 121.0 average 120.8 and give 120.
    findings.bpm = static_cast<int>(sum / findings.totalBeats);
    findings.firstBeat = beats.front();
}

bool writeNoteFile(const std::filesystem::path& pathFile, const MidiCreator::TimeNotes& timeNotes, float skipTime) {
    MidiHelper::Findings& findings = state<ConverterState>().findings;
    ConversionLog::write(fmt::format("BPM {}", findings.bpm));
    findings.noteDatas = MidiCreator::notesAfterLeadIn(timeNotes, skipTime);
    return MidiCreator::MidiUtils::NoteDataToFileMidiQYX(pathFile, findings.noteDatas);
}

}  // namespace

void MidiHelper::AudioClipToMidiFileQYX(OnDone onDone, const std::filesystem::path& audioFile,
                                        const std::filesystem::path& pathFile, const MidiCreator::NoteRules& rules) {
    const auto write = [onDone = std::move(onDone), pathFile, rules](const auto& timeNotes) {
        // On failure or cancellation `timeNotes` is empty, so the right side is not evaluated and
        // no file is written.
        callIfSet(onDone, timeNotes && writeNoteFile(pathFile, *timeNotes, rules.skipTime));
    };
    GetTimeNotes(write, audioFile, rules);
}

void MidiHelper::GetTimeNotes(OnTimeNotes onDone, const std::filesystem::path& audioFile,
                              const MidiCreator::NoteRules& rules) {
    // The earlier request must hear its end before its slot is overwritten below.
    cancel();
    const Handle<MidiHelper> helper = state<ConverterState>().instance;
    // A refusal calls `onDone` before this function returns, so the caller must be ready for it by
    // then.
    if (!helper || !helper->cadenzor_ || !helper->cadenzor_->isRunning() || audioFile.empty()) {
        logError("Cannot convert \"{}\": no audio file, or no converter is running", audioFile.string());
        return callIfSet(std::move(onDone), std::nullopt);
    }
    // Filled before the analyser gets the file, because `collect` and `report` ignore signals that
    // find no conversion.
    helper->conversion_ = Conversion{std::move(onDone), rules};
    helper->cadenzor_->preAnalyze = true;
    helper->cadenzor_->setAudioClip(audioFile);
}

void MidiHelper::cancel() {
    const Handle<MidiHelper> helper = state<ConverterState>().instance;
    if (!helper || !helper->conversion_) return;
    // The analyser drops the file first. Should that already lead to `report`, the call below
    // finds `conversion_` empty and does nothing.
    helper->cadenzor_->setAudioClip({});
    helper->report(std::nullopt);
}

Signal<int>& MidiHelper::OnProcessChanged() {
    return state<ConverterState>().onProcessChanged;
}

const MidiHelper::Findings& MidiHelper::findings() {
    return state<ConverterState>().findings;
}

void MidiHelper::ResetData() {
    state<ConverterState>().findings = {};
}

void MidiHelper::onCreate() {
    state<ConverterState>().instance = this;
    ResetData();
    cadenzor_ = sibling<Cadenzor>();
    if (!cadenzor_) cadenzor_ = object()->add<Cadenzor>();
    cadenzor_->SongLoaded.connect(this, [this] { collect(); });
    cadenzor_->SongFailed.connect(this, [this] { report(std::nullopt); });
    cadenzor_->AnalyzeProcess.connect(this, [](int percent) { OnProcessChanged()(percent); });
}

void MidiHelper::collect() {
    if (!conversion_) return;
    // Clears `noteDatas` too, which only `writeNoteFile` fills; after a bare `GetTimeNotes` it
    // stays empty.
    ResetData();
    Findings& findings = state<ConverterState>().findings;
    findings.timeNotes = MidiCreator::collectTimeNotes(cadenzor_->results(), conversion_->rules);
    noteBeats(cadenzor_->results().beatTracker().beats(), findings);
    // The conversion to `std::optional` copies the notes, so a callback may reset the findings
    // while it still reads its argument.
    report(findings.timeNotes);
}

void MidiHelper::report(const std::optional<MidiCreator::TimeNotes>& timeNotes) {
    if (!conversion_) return;
    // Moved out and reset before the call at the end, so that the callback runs once and may
    // itself start the next conversion.
    OnTimeNotes onDone = std::move(conversion_->onDone);
    conversion_.reset();
    cadenzor_->preAnalyze = false;
    // `collect` has to copy what it needs from the results before it calls `report`.
    cadenzor_->FreeMemory();
    callIfSet(std::move(onDone), timeNotes);
}

}  // namespace vrillo
