#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include <sys/resource.h>

#include "core/app/game_system.h"
#include "engine/audio/mp3.h"
#include "engine/audio/rate_converter.h"
#include "engine/base/files.h"
#include "engine/base/job.h"
#include "engine/base/log.h"
#include "music/analysis/midi_helper.h"
#include "music/analysis/song_analysis.h"
#include "music/crypto/prx_dex_compiler.h"
#include "music/files/download_helper.h"
#include "music/files/song_file_check.h"
#include "music/notes/song_model.h"

namespace vrillo {
namespace fs = std::filesystem;
namespace {

/// Kept free beside the copy of the picked file: for its note file and the player's other saves.
constexpr std::uintmax_t SPARE_BYTES = 256 * 1024;

void removeIfThere(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

/// A file over the size that the system allows fails to be written as on a full disk.
bool underFileSizeLimit(std::uintmax_t size) {
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

/// True also when it cannot be told.
bool dataFolderHasRoomFor(const fs::path& picked) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(picked, error);
    if (error) return true;
    if (!underFileSizeLimit(size)) return false;
    const fs::space_info space = fs::space(dataDir(), error);
    return error || space.available >= size + SPARE_BYTES;
}

/// Of an import that has failed on the way: a data folder without room, a game that may open no more files, or else
/// the file itself.
DownloadHelper::ImportFailure failureOf(const fs::path& picked) {
    if (!dataFolderHasRoomFor(picked)) {
        logError("The data folder has no room for {}", picked.string());
        return DownloadHelper::ImportFailure::DiskFull;
    }
    if (!SongFileCheck::mayOpenMoreFiles(picked)) {
        logError("{} is not imported: the game may not open any more files", picked.string());
        return DownloadHelper::ImportFailure::TooManyFiles;
    }
    return DownloadHelper::ImportFailure::NoPlayableMusic;
}

/// One run of the converter, which ends when this goes. The plain note file leaves the disk as soon as it is written.
class Conversion {
public:
    Conversion(const fs::path& audioFile, const fs::path& scratchFile, const DownloadHelper::OnProgress& onProgress)
        : converter_(GameSystem::instance()->object()->addChild("MidiHelper")) {
        converter_->add<MidiHelper>();
        MidiHelper::OnProcessChanged().connect(converter_, [onProgress](int percent) {
            if (onProgress) onProgress(static_cast<float>(percent) / 100);
        });
        const auto collect = [outcome = outcome_, scratchFile](bool written) {
            outcome->done = true;
            if (written) outcome->notes = readFile(scratchFile);
            removeIfThere(scratchFile);
        };
        MidiHelper::AudioClipToMidiFileQYX(collect, audioFile, scratchFile,
                                           {.minRank = 4, .minStrength = 5, .maxStrength = 20, .skipTime = 0.5F});
    }
    ~Conversion() {
        if (converter_) converter_->destroy();
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool done() const { return outcome_->done; }
    const std::optional<Bytes>& notes() const { return outcome_->notes; }

private:
    struct Outcome {
        bool done = false;
        std::optional<Bytes> notes;
    };

    Object converter_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

/// The copy of the picked file, which goes again unless it is kept: also when the import is stopped on the way.
class AudioCopy {
public:
    explicit AudioCopy(fs::path path) : path_(std::move(path)) {}
    ~AudioCopy() {
        if (!kept_) removeIfThere(path_);
    }
    AudioCopy(const AudioCopy&) = delete;
    AudioCopy& operator=(const AudioCopy&) = delete;

    void keep() { kept_ = true; }

private:
    fs::path path_;
    bool kept_ = false;
};

/// Nothing when the notes make no run or cannot be encrypted.
std::optional<Bytes> containerOf(const Bytes& notes) {
    try {
        SongModel::Song::fromNoteFile(notes);
    } catch (const std::runtime_error& error) {
        logError("The imported song has no playable note: {}", error.what());
        return std::nullopt;
    }
    return PrxDexCompiler::EncryptMidi(notes);
}

/// Whether the analysis can count the frames of the picked music: at its own rate, or at another that the module which
/// converts rates brings to it. Loading that module takes a while, so this is off the main thread.
Job<bool> rateIsAnalysable(const fs::path& picked) {
    return Job<bool>([picked](const std::stop_token&) {
        const auto rate = Mp3Decoder::sampleRateOf(picked);
        // Music that does not decode fails in the analysis, as it always has.
        if (!rate || *rate == SongAnalysis::sampleRate) return true;
        if (RateConverter::open(1, *rate, SongAnalysis::sampleRate)) return true;
        logError("{} is at {} Hz, and cannot be analysed without the module that converts rates", picked.string(),
                 *rate);
        return false;
    });
}

Job<bool> copyInBackground(const fs::path& from, const fs::path& to) {
    return Job<bool>([from, to](const std::stop_token& stop) {
        const auto bytes = readFile(from);
        return bytes && !stop.stop_requested() && writeFile(to, *bytes);
    });
}

}  // namespace

Routine DownloadHelper::GenerateDataLocal(SongData song, OnProgress onProgress, OnImported onComplete) {
    co_await seconds(START_DELAY);
    const fs::path picked = song.file;
    song.file = song.mp3;
    const auto notePath = song.notePath();
    const auto audioPath = song.audioPath();
    if (!notePath || !audioPath) {
        logError("Cannot import {}", picked.string());
        co_return onComplete(ImportFailure::NoPlayableMusic);
    }
    if (!fileExists(picked)) {
        logError("{} is no longer there", picked.string());
        co_return onComplete(ImportFailure::FileGone);
    }
    // Before the analysis, which takes a while, since its outcome could not be kept.
    if (!dataFolderHasRoomFor(picked)) co_return onComplete(failureOf(picked));
    Job<bool> rateCheck = rateIsAnalysable(picked);
    co_await rateCheck;
    if (!rateCheck.take()) co_return onComplete(ImportFailure::RateNotAnalysable);

    const Conversion conversion(picked, notePath->string() + ".plain", onProgress);
    co_await conversion;
    if (!conversion.notes()) co_return onComplete(failureOf(picked));
    const auto container = containerOf(*conversion.notes());
    if (!container) co_return onComplete(ImportFailure::NoPlayableMusic);

    // Copied last, so that a file that is no song never takes up room in the data folder. The copy is declared
    // first so that it is removed only after its worker has ended.
    AudioCopy audioCopy(*audioPath);
    Job<bool> copy = copyInBackground(picked, *audioPath);
    co_await copy;
    if (!copy.take() || !writeFile(*notePath, *container)) co_return onComplete(failureOf(picked));
    audioCopy.keep();
    onComplete(std::nullopt);
}

}  // namespace vrillo
