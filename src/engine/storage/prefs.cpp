/*
 * Serves preferences from a map in memory, filled from the database when the `Store` is first
 * made. Setters and removals change the map and note the key in `changed_`; a save hands both to
 * `PrefsFile`, which writes only the noted keys. `Prefs::save` goes straight to the store unless a
 * batch lives, in which case the outermost batch makes the save as it ends. If the file cannot be
 * opened for writing, the store reads what it can, and later saves try to open it again.
 */
#include "engine/storage/prefs.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/storage/prefs_file.h"

namespace vrillo {
namespace fs = std::filesystem;
namespace {

/// Missing or empty, as an open that failed on a full disk may leave the store and its journal.
bool holdsNothing(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error) return size == 0;
    // Other errors, such as a denied permission, count as content, because the file may well hold
    // something that cannot be seen.
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

/// A game without a data folder keeps its preferences in memory only.
class Store {
public:
    Store() {
        if (dataDir().empty()) return;
        path_ = dataDir() / Prefs::FILE_NAME;
        try {
            openOrStartAfresh();
        } catch (const PrefsFileError& error) {
            report(error);
            // The game can still show the stored values, even though they may not be writable now.
            readWithoutWriting();
        }
    }
    ~Store() { save(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const PrefValues& values() const { return values_; }
    std::optional<Prefs::Problem> problem() const { return problem_; }
    const std::optional<fs::path>& setAsideAs() const { return setAsideAs_; }

    template <class T>
    const T* find(std::string_view key) const {
        const auto entry = values_.find(key);
        // Null for an absent key and for a value of another type alike, which is how the getters
        // come to their fallback.
        return entry != values_.end() ? std::get_if<T>(&entry->second) : nullptr;
    }

    void set(std::string_view key, PrefValue value) {
        const auto entry = values_.find(key);
        // An equal value marks nothing, so a save after it need not touch the disk. The type
        // counts too: an integer 1 replaced by a float 1 is a change.
        if (entry != values_.end() && entry->second == value) return;
        changed_.emplace(key);
        values_.insert_or_assign(std::string(key), std::move(value));
    }

    void remove(std::string_view key) {
        const auto entry = values_.find(key);
        if (entry == values_.end()) return;
        // Noted before the erasure, because `clear` passes a key that lives inside the very entry
        // that is erased.
        changed_.emplace(key);
        values_.erase(entry);
    }

    void save() {
        // Once the values are known to be incomplete, nothing is written for the rest of the run.
        if (changed_.empty() || path_.empty() || !valuesAreComplete_) return;
        try {
            // Empty if the opening failed at the start. Trying again here lets saving resume once,
            // say, another program has let go of the file.
            if (!file_) file_.emplace(path_, PrefsFile::Access::ReadWrite);
            file_->write(values_, changed_);
            // Reached only after a successful write; after a failure the keys stay noted and go
            // out with the next save.
            changed_.clear();
            problem_.reset();
        } catch (const PrefsFileError& error) {
            report(error);
        }
    }

private:
    void open() {
        PrefsFile file(path_, PrefsFile::Access::ReadWrite);
        // Read through a local, which closes the database if reading throws. `setAside` needs it
        // closed, and `file_` is never left holding a damaged one.
        values_ = file.readAll();
        file_.emplace(std::move(file));
    }

    void openOrStartAfresh() {
        std::error_code folderError;
        fs::create_directories(path_.parent_path(), folderError);
        if (folderError) throw PrefsFileError(folderError.message(), PrefsFileError::Cause::Surroundings);
        try {
            open();
        } catch (const PrefsFileError& error) {
            // Only damage justifies a fresh start. A file that is in use or out of reach stays
            // where it is.
            if (error.cause != PrefsFileError::Cause::Damaged) throw;
            setAsideAs_ = PrefsFile::setAside(path_);
            logWarning("{} is damaged ({}); it was set aside as {} and the game starts afresh", path_.string(),
                       error.what(), setAsideAs_->filename().string());
            // The old name is free now, so this creates an empty database. If it fails too, the
            // constructor falls back to reading only.
            open();
        }
    }

    void readWithoutWriting() {
        // The read-only opening treats the database as immutable and so passes over its journal.
        // Rows waiting there would be missed, which makes the values incomplete.
        valuesAreComplete_ = holdsNothing(path_.string() + "-wal");
        // Without a main file there is nothing to read, and the empty map is complete if the
        // journal holds nothing either.
        if (holdsNothing(path_)) return;
        try {
            values_ = PrefsFile(path_, PrefsFile::Access::ReadOnly).readAll();
        } catch (const PrefsFileError&) {
            valuesAreComplete_ = false;
        }
    }

    void report(const PrefsFileError& error) {
        // Only the first of a run of failures is logged; a successful save clears the problem, and
        // the next failure is logged again.
        if (problem_) return;
        problem_ = problemOf(error.cause);
        logError("Progress cannot be saved to {}: {}. {}", path_.string(), error.what(), adviceOn(*problem_));
    }

    static Prefs::Problem problemOf(PrefsFileError::Cause cause) {
        using enum PrefsFileError::Cause;
        if (cause == InUse) return Prefs::Problem::InUse;
        if (cause == PathTooLong) return Prefs::Problem::PathTooLong;
        if (cause == TooManyFiles) return Prefs::Problem::TooManyFiles;
        return Prefs::Problem::CannotWrite;
    }

    static std::string adviceOn(Prefs::Problem problem) {
        switch (problem) {
            case Prefs::Problem::InUse: return "Another program is using the file.";
            case Prefs::Problem::PathTooLong: return "Choose a data folder with a shorter path.";
            case Prefs::Problem::TooManyFiles: return "The game may not open any more files.";
            default: return "Is the folder read-only or the disk full?";
        }
    }

    fs::path path_;
    std::optional<PrefsFile> file_;
    PrefValues values_;
    // Keys set or removed since the last successful save. One that `values_` lacks is to be
    // deleted from the file.
    PrefKeys changed_;
    /// Otherwise a later save could put a newcomer's values over a profile that merely could not be read.
    bool valuesAreComplete_ = true;
    std::optional<Prefs::Problem> problem_;
    std::optional<fs::path> setAsideAs_;
};

/// Saves wait while a batch lives.
struct Batching {
    // Batches may nest; the count tells the outermost one.
    int depth = 0;
    bool saveAsked = false;
};

}  // namespace

int Prefs::getInt(std::string_view key, int fallback) {
    const auto* value = state<Store>().find<std::int64_t>(key);
    // The file holds 64-bit integers. One that does not fit an `int`, such as 3000000000, reads as
    // the fallback and is not cut short.
    return value != nullptr && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) {
    const auto* value = state<Store>().find<double>(key);
    return value != nullptr && std::isfinite(static_cast<float>(*value)) ? static_cast<float>(*value) : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    const auto* value = state<Store>().find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) {
    state<Store>().set(key, std::int64_t{value});
}

void Prefs::setFloat(std::string_view key, float value) {
    // A double holds every float exactly, so the same value comes back.
    state<Store>().set(key, double{value});
}

void Prefs::setString(std::string_view key, std::string_view value) {
    state<Store>().set(key, std::string(value));
}

bool Prefs::has(std::string_view key) {
    return state<Store>().values().contains(key);
}

void Prefs::remove(std::string_view key) {
    state<Store>().remove(key);
}

// Removes key by key, so that each is noted and the next save deletes its row.
void Prefs::clear() {
    Store& store = state<Store>();
    while (!store.values().empty()) store.remove(store.values().begin()->first);
}

void Prefs::save() {
    Batching& batching = state<Batching>();
    if (batching.depth > 0) {
        batching.saveAsked = true;
        return;
    }
    state<Store>().save();
}

Prefs::Batch::Batch() {
    ++state<Batching>().depth;
}

Prefs::Batch::~Batch() {
    Batching& batching = state<Batching>();
    // The request is looked at only when the depth reaches 0, so an inner batch leaves it standing
    // for the outer one.
    if (--batching.depth == 0 && std::exchange(batching.saveAsked, false)) state<Store>().save();
}

std::optional<Prefs::Problem> Prefs::problem() {
    return state<Store>().problem();
}

std::size_t Prefs::longestFolderPath() {
    return PrefsFile::longestFolderPath(FILE_NAME);
}

std::optional<fs::path> Prefs::setAsideAs() {
    return state<Store>().setAsideAs();
}

}  // namespace vrillo
