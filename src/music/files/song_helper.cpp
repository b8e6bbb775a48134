#include "music/files/song_helper.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/app/game_system.h"
#include "core/app/upward.h"
#include "core/dialogs/dialog_util.h"
#include "core/dialogs/song_loading_dialog.h"
#include "core/localisation/phrase.h"
#include "core/settings/scene_helper.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "music/files/download_helper.h"
#include "music/files/song_file_check.h"

namespace vrillo {
namespace fs = std::filesystem;
namespace {

/// In seconds.
constexpr double POLL_INTERVAL = 0.1;
constexpr double STALL_LIMIT = 10;
constexpr const char* DAMAGED_SUFFIX = ".damaged";

using DownloadHelper::Fetched;

std::string revisionKey(const SongData& song) {
    return "revision_" + song.file;
}

/// A folder that only the player can mend is named; otherwise the player is told to try again, with advice for the
/// kind of song.
std::string messageOn(const SongData& song, Fetched failure) {
    if (failure == Fetched::Unwritable) {
        if (song.isImported()) return tr("import_disk_full"_phrase);
        const auto folder = song.notePath().value_or(dataDir() / song.file).parent_path();
        return tr("song_cannot_be_saved_in"_phrase) + "\n" + folder.string();
    }
    if (failure == Fetched::TooManyFiles) return tr("song_too_many_files"_phrase);
    if (failure == Fetched::Unreadable) {
        const auto folder = song.isLocalSong() ? builtinDir() : DownloadHelper::libraryFolder().value_or(builtinDir());
        return tr("song_library_unreadable"_phrase) + "\n" + folder.string();
    }
    const std::string advice = tr(song.isImported() ? "import_advice"_phrase : "download_advice"_phrase);
    return tr("network_error_msg"_phrase) + "\n" + advice;
}

/// Of a failure that trying again would not mend.
std::optional<std::string> messageOn(const SongData& song, DownloadHelper::ImportFailure failure) {
    using enum DownloadHelper::ImportFailure;
    if (failure == RateNotAnalysable) return tr("import_rate_not_analysable"_phrase);
    // Until the song is converted, its file is where the picked one was.
    if (failure == FileGone) return tr("import_file_gone"_phrase) + "\n" + song.file;
    return std::nullopt;
}

void reportFailure(const std::string& message) {
    logError("download track file error");
    DialogUtil::showDialogConfirm(tr("error"_phrase), message, tr("ok"_phrase));
    Upward::screens().releaseSongbook();
}

void reportFailure(const SongData& song, Fetched failure = Fetched::Unavailable) {
    reportFailure(messageOn(song, failure));
}

/// Moves a stored copy out of the way, so that it is fetched again. An older copy set aside gives way to it.
void setAside(const fs::path& path, std::string_view why) {
    fs::path aside = path;
    aside += DAMAGED_SUFFIX;
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        fs::remove_all(aside, error);
        fs::rename(path, aside, error);
    }
    logWarning("{} {} and is fetched again{}", path.string(), why,
               error ? "; it cannot be set aside: " + error.message() : "");
}

/// Sets a stored copy aside when it cannot be played. One that could not be opened is left as it is.
SongFileCheck::Verdict setAsideUnplayable(const fs::path& path) {
    const SongFileCheck::Verdict verdict = SongFileCheck::examine(path);
    if (verdict == SongFileCheck::Verdict::Unplayable) setAside(path, "cannot be played");
    return verdict;
}

/// A folder where a song file belongs would keep the fetched file from being stored.
void setAsideFolder(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) setAside(path, "is a folder");
}

/// The fetching of one song's files behind the loading dialog. Its routines refer to it: `end` it before it goes.
class Fetch {
public:
    Fetch(SongRef song, Action callback)
        : song_(std::move(song)),
          downloadCallback_(std::move(callback)),
          dialog_(Scenes::loadAdditive(SceneHelper::SN_LOADING_SONG)) {
        dialog_.then<SongLoadingDialog>(
            Owner::game(), [title = song_->title](Handle<SongLoadingDialog> dialog) { dialog->setSongTitle(title); });
        routines_.push_back(GameSystem::instance()->startRoutine(watch()));
    }
    Fetch(const Fetch&) = delete;
    Fetch& operator=(const Fetch&) = delete;

    void convert() {
        start(
            DownloadHelper::GenerateDataLocal(*song_, showingProgress(), [this](auto failure) { imported(failure); }));
    }

    void copy(const fs::path& audioPath, const fs::path& notePath) {
        logInfo("Get file from streaming path");
        logInfo("Get Local song: {}", song_->file);
        start(DownloadHelper::GetFromStreamingPath(song_->file + ".mp3", audioPath, completion()));
        start(DownloadHelper::GetFromStreamingPath(song_->file + ".mid", notePath, completion()));
    }

    void download(const fs::path& audioPath, const fs::path& notePath) {
        logInfo("download file");
        DownloadHelper::RetryCount() = 0;
        start(DownloadHelper::downloadx(song_->file + ".mp3", audioPath, showingProgress(), completion()));
        // The note file is too small to show on the bar, but it does keep the watchdog quiet.
        const auto keepAlive = [this](float) { lastMove_ = Time::unscaledNow(); };
        start(DownloadHelper::downloadx(song_->file + ".mid", notePath, keepAlive, completion()));
    }

    /// Stops the work and closes the dialog, as soon as that has loaded. The action runs also when there is no dialog.
    void end(Action onClosed = {}) {
        if (routines_.empty()) return;
        for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.stop();
        if (dialog_.done()) return closeDialog(dialog_.root(), std::move(onClosed));
        dialog_.then<SongLoadingDialog>(
            Owner::game(), [onClosed](Handle<SongLoadingDialog> dialog) { dialog->closeDialog(onClosed); });
    }

private:
    static void closeDialog(Object scene, Action onClosed) {
        const auto dialog = scene ? scene->getInChildren<Dialog>() : nullptr;
        if (dialog) return dialog->closeDialog(std::move(onClosed));
        callIfSet(std::move(onClosed));
    }

    void start(Routine fetch) {
        ++filesRunning_;
        routines_.push_back(GameSystem::instance()->startRoutine(std::move(fetch)));
    }

    DownloadHelper::OnProgress showingProgress() {
        return [this](float fraction) {
            progress_ = fraction;
            lastMove_ = Time::unscaledNow();
        };
    }

    void imported(std::optional<DownloadHelper::ImportFailure> failure) {
        using enum DownloadHelper::ImportFailure;
        if (!failure) {
            SongData::ChangeIsConvert(song_->songId);
            return fileEnded(Fetched::Stored);
        }
        if (const auto message = messageOn(*song_, *failure)) {
            end();
            return reportFailure(*message);
        }
        fileEnded(failure == DiskFull       ? Fetched::Unwritable
                  : failure == TooManyFiles ? Fetched::TooManyFiles
                                            : Fetched::Unavailable);
    }

    DownloadHelper::OnFetched completion() {
        return [this](Fetched outcome) { fileEnded(outcome); };
    }

    void showProgress(float fraction) const {
        if (const auto dialog = dialog_.find<SongLoadingDialog>()) dialog->setProgress(fraction);
    }

    Routine watch() {
        while (Time::unscaledNow() - lastMove_ < STALL_LIMIT) {
            showProgress(progress_);
            co_await realSeconds(POLL_INTERVAL);
        }
        SongHelper::cancelDownload();
        reportFailure(*song_);
    }

    void fileEnded(Fetched outcome) {
        lastMove_ = Time::unscaledNow();
        const bool isSuccess = outcome == Fetched::Stored;
        // Of two failures the player hears of the one that only the player can mend.
        const bool playerMends = failure_ == Fetched::Unwritable || failure_ == Fetched::TooManyFiles;
        if (!playerMends && !isSuccess) failure_ = outcome;
        if (--filesRunning_ > 0) {
            logInfo("{}", isSuccess ? "wait for another file" : "download track file error");
            if (!isSuccess) Upward::screens().releaseSongbook();
        } else if (failure_ != Fetched::Stored) {
            end();
            reportFailure(*song_, failure_);
        } else {
            Prefs::setInt(revisionKey(*song_), song_->revision);
            showProgress(1);
            end(std::move(downloadCallback_));
        }
    }

    SongRef song_;
    Action downloadCallback_;
    SceneLoad dialog_;
    /// Empty once it has ended.
    std::vector<RoutineHandle> routines_;
    int filesRunning_ = 0;
    /// The worst outcome so far.
    Fetched failure_ = Fetched::Stored;
    float progress_ = 0;
    double lastMove_ = Time::unscaledNow();
};

std::unique_ptr<Fetch>& latestFetch() {
    return state<std::unique_ptr<Fetch>>();
}

/// An earlier fetch that ran on would report its own files as those of this song.
Fetch& replaceFetch(const SongRef& song, Action callback) {
    if (latestFetch()) latestFetch()->end();
    latestFetch() = std::make_unique<Fetch>(song, std::move(callback));
    return *latestFetch();
}

}  // namespace

bool SongHelper::isDownloaded(const SongData& song) {
    const auto notePath = song.notePath();
    const auto audioPath = song.audioPath();
    return notePath && audioPath && fileExists(*notePath) && fileExists(*audioPath) &&
           Prefs::getInt(revisionKey(song)) == song.revision;
}

bool SongHelper::wasEverFetched(const SongData& song) {
    return Prefs::has(revisionKey(song));
}

void SongHelper::loadSong(const SongRef& song, Action callback) {
    logInfo("loadSong: {}", song->file);
    const auto notePath = song->notePath();
    const auto audioPath = song->audioPath();

    if (song->isImported()) {
        logInfo("load local user file");
        // The path of a picked file may happen to contain the id too, but it is never a name within the data folder.
        const bool converted = notePath && song->file.find(song->songId) != std::string::npos;
        if (converted) return callIfSet(std::move(callback));
        return replaceFetch(song, std::move(callback)).convert();
    }
    if (!notePath || !audioPath) {
        logError("The files of the song \"{}\" would lie outside the data folder", song->songId);
        return reportFailure(*song);
    }
    if (isDownloaded(*song)) {
        using enum SongFileCheck::Verdict;
        const SongFileCheck::Verdict notes = setAsideUnplayable(*notePath);
        const SongFileCheck::Verdict audio = notes == TooManyFiles ? notes : setAsideUnplayable(*audioPath);
        if (notes == Playable && audio == Playable) {
            logInfo("load downloaded file");
            return callIfSet(std::move(callback));
        }
        if (notes == TooManyFiles || audio == TooManyFiles) {
            logError("The files of the song \"{}\" cannot be opened: the game may open no more files", song->songId);
            return reportFailure(*song, Fetched::TooManyFiles);
        }
    }
    setAsideFolder(*notePath);
    setAsideFolder(*audioPath);
    Fetch& fetch = replaceFetch(song, std::move(callback));
    if (song->isLocalSong()) return fetch.copy(*audioPath, *notePath);
    fetch.download(*audioPath, *notePath);
}

void SongHelper::cancelDownload() {
    if (latestFetch()) latestFetch()->end();
    GameSystem::instance()->stopAllRoutines();
}

}  // namespace vrillo
