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

MidiHelper::Findings findingsOf(const SongAnalysis& analysis, const MidiCreator::NoteRules& rules) {
    MidiHelper::Findings findings{.timeNotes = MidiCreator::collectTimeNotes(analysis, rules)};
    findings.noteDatas = MidiCreator::notesAfterLeadIn(findings.timeNotes, rules.skipTime);

    const std::vector<Beat>& beats = analysis.beatTracker().beats();
    if (beats.empty()) return findings;
    double sum = 0;
    for (const Beat& beat : beats) sum += beat.bpm;
    findings.totalBeats = static_cast<int>(beats.size());
    findings.bpm = static_cast<int>(sum / findings.totalBeats);
    findings.firstBeat = beats.front();
    return findings;
}

}  // namespace

void MidiHelper::AudioClipToMidiFileQYX(OnDone onDone, const std::filesystem::path& audioFile,
                                        const std::filesystem::path& pathFile, const MidiCreator::NoteRules& rules) {
    cancel();
    const Handle<MidiHelper> helper = state<ConverterState>().instance;
    if (!helper || !helper->cadenzor_ || !helper->cadenzor_->isRunning() || audioFile.empty()) {
        logError("Cannot convert \"{}\": no audio file, or no converter is running", audioFile.string());
        if (onDone) onDone(false);
        return;
    }
    helper->conversion_ = Conversion{std::move(onDone), pathFile, rules};
    helper->cadenzor_->preAnalyze = true;
    helper->cadenzor_->setAudioClip(audioFile);
}

void MidiHelper::cancel() {
    const Handle<MidiHelper> helper = state<ConverterState>().instance;
    if (!helper || !helper->conversion_) return;
    helper->cadenzor_->setAudioClip({});
    helper->report(false);
}

Signal<int>& MidiHelper::OnProcessChanged() {
    return state<ConverterState>().onProcessChanged;
}

const MidiHelper::Findings& MidiHelper::findings() {
    return state<ConverterState>().findings;
}

void MidiHelper::onCreate() {
    state<ConverterState>().instance = this;
    state<ConverterState>().findings = {};
    cadenzor_ = sibling<Cadenzor>();
    if (!cadenzor_) cadenzor_ = object()->add<Cadenzor>();
    cadenzor_->SongLoaded.connect(this, [this] { writeNoteFile(); });
    cadenzor_->SongFailed.connect(this, [this] { report(false); });
    cadenzor_->AnalyzeProcess.connect(this, [](int percent) { OnProcessChanged()(percent); });
}

void MidiHelper::writeNoteFile() {
    if (!conversion_) return;
    Findings& findings = state<ConverterState>().findings;
    findings = findingsOf(cadenzor_->results(), conversion_->rules);
    ConversionLog::write(fmt::format("BPM {}", findings.bpm));
    report(MidiCreator::MidiUtils::NoteDataToFileMidiQYX(conversion_->pathFile, findings.noteDatas));
}

void MidiHelper::report(bool written) {
    if (!conversion_) return;
    const OnDone onDone = std::move(conversion_->onDone);
    conversion_.reset();
    cadenzor_->preAnalyze = false;
    cadenzor_->FreeMemory();
    if (onDone) onDone(written);
}

}  // namespace vrillo
